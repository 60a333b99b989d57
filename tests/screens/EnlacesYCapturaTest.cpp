// Link buttons open the edition of the language in use; the screenshot button names its file by the local time.
#include "platform/LocalClock.h"
#include "screens/ArbolPaneles.h"
#include "screens/CapturarPantalla.h"
#include "screens/CargarURL_UI.h"

namespace {

// Ticks are steps of 100 ns counted from the start of year 1. For the second case, 739,972 whole
// days times 864,000,000,000 plus 27,600 seconds times 10,000,000 give 639336084000000000. Zero is
// written as a single digit, without padding.
TEST(NombreCaptura, IsThePrefixTheTicksAndPng) {
    const std::pair<std::int64_t, std::string> casos[] = {
        {0, "Quillory-cantrelo-0.png"},
        {plat::LocalClock::Ticks(2026, 12, 23, 7, 40, 0, 0), "Quillory-cantrelo-639336084000000000.png"},
        {plat::LocalClock::Ticks(9999, 12, 31, 23, 59, 59, 9'999'999), "Quillory-cantrelo-3155378975999999999.png"},
    };
    for (const auto& [ticks, nombre] : casos) {
        EXPECT_EQ(CapturarPantalla::DevolverNombreCaptura(ticks), nombre);
    }
}

TEST(NombreCaptura, LaterShotsSortAfterEarlierOnes) {
    const std::string antes =
        CapturarPantalla::DevolverNombreCaptura(plat::LocalClock::Ticks(2026, 12, 23, 7, 40, 0, 0));
    const std::string despues =
        CapturarPantalla::DevolverNombreCaptura(plat::LocalClock::Ticks(2026, 12, 23, 7, 40, 0, 1));
    // The two moments are one tick apart, so the names differ in the last digit alone. Text order
    // follows time order only while both numbers have the same count of digits, hence the size
    // check below.
    EXPECT_LT(antes, despues);
    EXPECT_EQ(antes.size(), despues.size());
    EXPECT_EQ(antes.size(), std::string("Quillory-cantrelo-").size() + 18 + 4) << "18 digits for present-day dates";
}

// Headless services that keep the names asked for instead of drawing them.
struct Grabadora : plat::HeadlessServices {
    explicit Grabadora(const std::filesystem::path& data)
        : HeadlessServices(std::filesystem::path(CANTRELO_ASSETS_DIR) / "text", data) {}
    void SaveScreenshot(const std::string& fileName) override { nombres.push_back(fileName); }
    std::vector<std::string> nombres;
};

struct Botones : navegacion_prueba::EstadoLimpio {
    void SetUp() override {
        EstadoLimpio::SetUp();
        auto root = std::make_unique<plat::UiNode>("Inicio");
        plat::UiNode& panel = navegacion_prueba::Panel(*root, "Panel-Teoria");
        enlace = &navegacion_prueba::Boton(panel, "Enlace");
        // Boton puts its buttons on the same centre spot; separate bands keep a tap on one from
        // landing on the other.
        enlace->rect = plat::RectTransform::TopBand(100, 120);
        auto& cargar = enlace->AddScript<CargarURL_UI>();
        cargar.url = "https://en.example.org/interval";
        cargar.urlPorIdioma = {{"ES", "https://es.example.org/intervalo"}, {"DE", "https://de.example.org/intervall"}};
        captura = &navegacion_prueba::Boton(panel, "Captura");
        captura->rect = plat::RectTransform::TopBand(400, 120);
        captura->AddScript<CapturarPantalla>();
        // Moving the pointer hands over the tree without moving its nodes, so panel, enlace and
        // captura stay valid.
        Arrancar(std::move(root), panel);
    }
    plat::UiNode* enlace = nullptr;
    plat::UiNode* captura = nullptr;
};

TEST_F(Botones, ALinkOpensTheEditionOfTheLanguageInUse) {
    // The table lists only ES and DE, so EN, FR and a missing language all fall back to url. So
    // does "es", because the match is exact in case.
    const std::pair<std::optional<std::string>, std::string> casos[] = {
        {"EN", "https://en.example.org/interval"},  {"ES", "https://es.example.org/intervalo"},
        {"DE", "https://de.example.org/intervall"}, {"es", "https://en.example.org/interval"},
        {"FR", "https://en.example.org/interval"},  {std::nullopt, "https://en.example.org/interval"},
    };
    std::vector<std::string> esperadas;
    for (const auto& [idioma, url] : casos) {
        AAValores::miIntervalosEntrenamiento->IdiomaId = idioma;
        app->Tap(*enlace);
        esperadas.push_back(url);
    }
    // Comparing the whole list also catches a tap that opens nothing or opens two pages.
    EXPECT_EQ(app->Services().OpenedUrls(), esperadas);
}

TEST_F(Botones, TheScreenshotIsNamedByTheLocalTimeOfTheTap) {
    Grabadora grabadora(app->DataDir());
    plat::InstallServices(&grabadora);
    app->Seconds(1);
    // Both readings come from the clock of the installed services, so the ticks in the file name
    // must lie between them.
    const std::int64_t antes = grabadora.LocalTimeTicks();
    app->Tap(*captura);
    const std::int64_t despues = grabadora.LocalTimeTicks();
    // Put the app's services back before the first ASSERT, which may leave the test early:
    // grabadora is a local and must not stay installed after it is gone.
    plat::InstallServices(&app->Services());
    ASSERT_EQ(grabadora.nombres.size(), 1U);
    const std::string& nombre = grabadora.nombres.front();
    const std::string prefijo = "Quillory-cantrelo-";
    // The prefix is checked first because it guarantees enough characters for the substr
    // arithmetic below, which would wrap around on a shorter name.
    ASSERT_EQ(nombre.rfind(prefijo, 0), 0U) << nombre;
    ASSERT_EQ(nombre.substr(nombre.size() - 4), ".png") << nombre;
    const std::int64_t ticks = std::stoll(nombre.substr(prefijo.size(), nombre.size() - prefijo.size() - 4));
    EXPECT_GE(ticks, antes);
    EXPECT_LE(ticks, despues);
    // Building the name again from the parsed number rules out what stoll would let through, such
    // as leading zeros or text after the digits.
    EXPECT_EQ(nombre, CapturarPantalla::DevolverNombreCaptura(ticks))
        << "a relative name: the platform picks the folder";
}

}  // namespace
