// Replacing a file whole under faults: full disk, a second writer, stray temporary
// files of a killed run, a second instance.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <set>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/InstanceLock.h"
#include "support/SmallFilesystem.h"
#include "support/TestApp.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Lists one directory without descending into it. A set makes the comparison independent of the
// iteration order, and comparing all names also catches a temporary file left behind.
std::set<std::string> Names(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        names.insert(e.path().filename().string());
    }
    return names;
}

TEST(Files, AStrayDirectoryOfTheOldTemporaryNameDoesNotBlockSaving) {
    const auto dir = testing_support::FreshDirectory("files");
    const auto path = dir / "cantrelo.bin";
    // A directory holds the plain ".tmp" name, so a save that needed exactly that name would fail.
    // It must also still be there afterwards.
    std::filesystem::create_directory(dir / "cantrelo.bin.tmp");
    plat::Files::WriteReplacing(path, Bytes{1, 2});
    EXPECT_EQ(plat::Files::ReadShared(path), (Bytes{1, 2}));
    EXPECT_EQ(Names(dir), (std::set<std::string>{"cantrelo.bin", "cantrelo.bin.tmp"}));
    std::filesystem::remove_all(dir);
}

TEST(Files, AFailedRenameRemovesItsTemporaryFile) {
    const auto dir = testing_support::FreshDirectory("files");
    const auto path = dir / "cantrelo.bin";
    // A directory with something in it cannot be replaced by a file.
    std::filesystem::create_directories(path / "inside");
    // Returning without an exception is a failure too, hence the ADD_FAILURE after the call.
    try {
        plat::Files::WriteReplacing(path, Bytes{1});
        ADD_FAILURE() << "a file replaced a directory";
    } catch (const plat::FileError& e) {
        EXPECT_NE(e.code, 0);
    }
    // The directory keeps its name, and the temporary file written before the rename is gone.
    EXPECT_EQ(Names(dir), (std::set<std::string>{"cantrelo.bin"}));
    std::filesystem::remove_all(dir);
}

TEST(Files, AFullDiskKeepsTheOldFileLeavesNoTemporaryFileAndSaysWhy) {
    const testing_support::SmallFilesystem fs(64);
    // Where the small filesystem cannot be mounted, the test is skipped with the reason instead of
    // failing.
    if (!fs.Mounted()) {
        GTEST_SKIP() << fs.Reason();
    }
    const auto path = fs.Dir() / "cantrelo.bin";
    // Written while there is still room, so the failed save below has an old content to preserve.
    // The differing length and byte value tell the two saves apart.
    plat::Files::WriteReplacing(path, Bytes(3000, 5));
    fs.Fill();
    try {
        plat::Files::WriteReplacing(path, Bytes(20000, 6));
        ADD_FAILURE() << "wrote 20000 bytes on a full disk";
    } catch (const plat::FileError& e) {
        // The error must carry the system's own code, so that a caller can tell a full disk from
        // other failures.
        EXPECT_EQ(e.code, ENOSPC) << e.what();
    }
    EXPECT_EQ(plat::Files::ReadShared(path), Bytes(3000, 5));
    EXPECT_EQ(Names(fs.Dir()), (std::set<std::string>{"cantrelo.bin", "filler"}));
    // Space again: the next save goes through.
    fs.Free();
    plat::Files::WriteReplacing(path, Bytes(20000, 6));
    EXPECT_EQ(plat::Files::ReadShared(path), Bytes(20000, 6));
}

// Two processes replacing one file: a reader only ever sees one writer's whole bytes.
TEST(Files, TwoWritersOfOneFileNeverLeaveItEmptyOrMixed) {
    const auto dir = testing_support::FreshDirectory("files");
    const auto path = dir / "cantrelo.bin";
    // Different bytes and different lengths make a mixed, cut or empty file unequal to both
    // contents.
    const Bytes a(40000, 'a');
    const Bytes b(50000, 'b');
    // The file exists before the writers start, so the first read already finds a whole content.
    plat::Files::WriteReplacing(path, a);
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        // The child leaves through _exit whether or not a write throws. It therefore never forks
        // again, never runs the reader loop or the cleanup below, and never returns into the test
        // runner.
        if (writers[w] == 0) {
            int status = 0;
            try {
                for (int k = 0; k < 150; ++k) {
                    plat::Files::WriteReplacing(path, w == 0 ? a : b);
                }
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
    }
    int reads = 0;
    int bad = 0;
    bool running = true;
    while (running) {
        const Bytes got = plat::Files::ReadShared(path);
        ++reads;
        // Bad reads are counted instead of ending the test at once, so reading goes on while the
        // writers run and the message can give the proportion.
        if (got != a && got != b) {
            ++bad;
        }
        running = false;
        for (const pid_t pid : writers) {
            running = running || ::waitpid(pid, nullptr, WNOHANG) == 0;
        }
    }
    for (const pid_t pid : writers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
    }
    EXPECT_EQ(bad, 0) << "of " << reads << " reads";
    // Neither writer may leave a temporary file of its own or remove the final one.
    EXPECT_EQ(Names(dir), (std::set<std::string>{"cantrelo.bin"}));
    std::filesystem::remove_all(dir);
}

TEST(Files, StrayTemporaryFilesOfAKilledRunAreRemovedAndNothingElse) {
    const auto dir = testing_support::FreshDirectory("files");
    const auto path = dir / "cantrelo.bin";
    // Only "cantrelo.bin.tmp" and "cantrelo.bin.tmp-a1B2c3" are to go: they extend the name of the
    // file passed in. A temporary file of another file, a damaged copy and an unrelated file must
    // stay.
    for (const char* name : {"cantrelo.bin", "cantrelo.bin.tmp", "cantrelo.bin.tmp-a1B2c3", "idioma.xml.tmp-zzzzzz",
                             "cantrelo.bin.damaged-1", "notes.txt"}) {
        std::ofstream(dir / name) << "x";
    }
    // A directory whose name starts like a temporary file's must stay as well.
    std::filesystem::create_directory(dir / "cantrelo.bin.tmp-dir");
    plat::Files::RemoveStrayTemporaries(path);
    EXPECT_EQ(Names(dir), (std::set<std::string>{"cantrelo.bin", "idioma.xml.tmp-zzzzzz", "cantrelo.bin.damaged-1",
                                                 "notes.txt", "cantrelo.bin.tmp-dir"}));
    std::filesystem::remove_all(dir);
}

TEST(InstanceLockTest, OneHolderPerDirectoryUntilItGoes) {
    const auto dir = testing_support::FreshDirectory("lock");
    const auto file = dir / "cantrelo.lock";
    {
        const plat::InstanceLock first(file);
        EXPECT_EQ(first.Status(), plat::InstanceLock::State::Held);
        // The second lock is taken in the same process, so the lock must belong to the object and
        // not to the process. POSIX record locks, for instance, would let one process take it
        // twice.
        const plat::InstanceLock second(file);
        EXPECT_EQ(second.Status(), plat::InstanceLock::State::HeldByOther);
        // Another process sees it held too.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child opens the lock file itself instead of relying on the inherited object. _exit
        // skips destructors, so the child's copy of the first lock releases nothing.
        if (child == 0) {
            const plat::InstanceLock other(file);
            ::_exit(other.Status() == plat::InstanceLock::State::HeldByOther ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Both objects of the inner block are destroyed by now, so this shows that destroying the
    // holder frees the lock.
    const plat::InstanceLock again(file);
    EXPECT_EQ(again.Status(), plat::InstanceLock::State::Held);
    std::filesystem::remove_all(dir);
}

TEST(InstanceLockTest, ADirectoryThatCannotHoldALockFileIsNoLock) {
    const auto dir = testing_support::FreshDirectory("lock");
    // The parent directory does not exist. The constructor reports this as a state of its own,
    // neither held nor held by another, and does not throw.
    const plat::InstanceLock lock(dir / "missing" / "cantrelo.lock");
    EXPECT_EQ(lock.Status(), plat::InstanceLock::State::Unavailable);
    std::filesystem::remove_all(dir);
}

}  // namespace

// A FIFO (or any other file that is not a regular one) is refused at once.
TEST(FilesTest, ReadingAFifoFailsAtOnceInsteadOfWaiting) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("cantrelo-fifo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto fifo = dir / "window.ini";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer comes, so the read runs on its own
    // thread and the test can give up after five seconds.
    auto leido = std::async(std::launch::async, [&] { return plat::Files::ReadShared(fifo); });
    if (leido.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // The destructor of a future from std::async waits for its thread. Opening the write end
        // lets a blocked reader go on, as otherwise the failing test would hang. O_NONBLOCK keeps
        // this open from blocking in turn.
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        ::close(fd);
        FAIL() << "reading a FIFO waited for a writer";
    }
    // An exception thrown on the other thread is kept in the future and comes out of get().
    EXPECT_THROW((void)leido.get(), plat::FileError);
    std::filesystem::remove_all(dir);
}
