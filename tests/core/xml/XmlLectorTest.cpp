/*
 * Feeds small XML texts, held in memory, to XmlDocumento and reads them back through the XmlLector
 * of the root, checking integers, flags, strings, lists and error messages. Good input is read
 * directly and compared with the expected value. Bad input goes through ErrorAlLeer, which turns
 * the CatalogoError into its message so that the tests can match parts of it: the resource name,
 * the line, the element. The parameterized suites wrap a fragment in a root R and vary one thing
 * at a time, and the tests share no mutable state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/xml/CatalogoError.h"
#include "core/xml/XmlDocumento.h"
#include "core/xml/XmlLector.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// The message of the CatalogoError that reading texto raises, or "" when it reads.
std::string ErrorAlLeer(const std::string& recurso, const std::string& texto) {
    // Parsing, the root check and both reads sit in one try, so a caller gets the message
    // whichever stage refuses the text. Other exception types pass through and fail the test.
    try {
        const XmlDocumento documento(recurso, texto);
        // A root with another name raises here. Missing N and F read as 0 and false, so a document
        // holding just one of them tests that one alone.
        const XmlLector raiz = documento.Raiz("R");
        (void)raiz.Entero("N");
        (void)raiz.Flag("F");
    } catch (const CatalogoError& error) {
        return error.what();
    }
    // An empty string contains none of the expected parts, so a text that is wrongly accepted
    // fails the HasSubstr checks.
    return "";
}

struct CasoEntero {
    const char* texto;
    std::int32_t valor;
};

class EnteroValido : public ::testing::TestWithParam<CasoEntero> {};

TEST_P(EnteroValido, ReadsDecimalWithOptionalSign) {
    // The text goes in unescaped, blanks and line breaks included, so the reader itself has to
    // trim them.
    const XmlDocumento documento("prueba", std::string("<R><N>") + GetParam().texto + "</N></R>");
    EXPECT_EQ(documento.Raiz("R").Entero("N"), GetParam().valor);
}

// The cases reach both ends of the 32-bit range. The lowest is written -2147483647 - 1 because
// 2147483648 does not fit an int as a literal. Leading zeros, a plus sign and surrounding blanks
// are accepted.
INSTANTIATE_TEST_SUITE_P(Formas, EnteroValido,
                         ::testing::Values(CasoEntero{"0", 0}, CasoEntero{"42", 42}, CasoEntero{"+7", 7},
                                           CasoEntero{"-13", -13}, CasoEntero{"-0", 0}, CasoEntero{"007", 7},
                                           CasoEntero{"2147483647", 2147483647},
                                           CasoEntero{"-2147483648", -2147483647 - 1}, CasoEntero{" 12 ", 12},
                                           CasoEntero{"\n\t-5\n", -5}));

class EnteroInvalido : public ::testing::TestWithParam<const char*> {};

TEST_P(EnteroInvalido, IsRefusedNamingElementAndValue) {
    const std::string mensaje = ErrorAlLeer("prueba", std::string("<R><N>") + GetParam() + "</N></R>");
    // The word "integer" tells a refused value apart from a document that failed to parse.
    EXPECT_THAT(mensaje, AllOf(HasSubstr("prueba"), HasSubstr("<N>"), HasSubstr("integer")));
}

// Blanks are trimmed at the ends but not inside, so "1 2" is refused, and so is a sign without
// digits or with a second sign. 2147483648 and -2147483649 lie one step outside the range, and the
// twenty-digit number would not fit 64 bits either. The last case holds bytes outside ASCII.
INSTANTIATE_TEST_SUITE_P(Formas, EnteroInvalido,
                         ::testing::Values("12a", "a12", " ", "", "1 2", "+", "-", "+-5", "-+5", "--5", "++5",
                                           "2147483648", "-2147483649", "99999999999999999999", "0x10", "1.0", "1e3",
                                           "\xD9\xA1"));

// An element that is present but empty is an error, while an absent one reads as 0.
TEST(XmlLector, EmptyIntegerElementIsRefused) {
    EXPECT_THAT(ErrorAlLeer("prueba", "<R><N/></R>"), HasSubstr("<N>"));
}

struct CasoFlag {
    const char* texto;
    bool valor;
};

class FlagValido : public ::testing::TestWithParam<CasoFlag> {};

TEST_P(FlagValido, ReadsTheFourForms) {
    const XmlDocumento documento("prueba", std::string("<R><F>") + GetParam().texto + "</F></R>");
    EXPECT_EQ(documento.Raiz("R").Flag("F"), GetParam().valor);
}

// Surrounding blanks and line breaks are trimmed before the comparison, as for integers.
INSTANTIATE_TEST_SUITE_P(Formas, FlagValido,
                         ::testing::Values(CasoFlag{"true", true}, CasoFlag{"1", true}, CasoFlag{"false", false},
                                           CasoFlag{"0", false}, CasoFlag{" true ", true},
                                           CasoFlag{"\n  false\n", false}));

class FlagInvalido : public ::testing::TestWithParam<const char*> {};

TEST_P(FlagInvalido, IsRefusedNamingElementAndValue) {
    const std::string mensaje = ErrorAlLeer("prueba", std::string("<R><F>") + GetParam() + "</F></R>");
    EXPECT_THAT(mensaje, AllOf(HasSubstr("prueba"), HasSubstr("<F>")));
}

// Matching is exact after trimming: case counts, "01" is not taken as the number 1, and empty
// content is refused instead of reading as false.
INSTANTIATE_TEST_SUITE_P(Formas, FlagInvalido,
                         ::testing::Values("True", "FALSE", "yes", "no", "2", "01", "t", "", "true false"));

// Absence is not an error. Strings and lists keep it visible as nullopt, but an absent number or
// flag cannot be told from a written 0 or false.
TEST(XmlLector, MissingElementsReadAsNullZeroFalse) {
    const XmlDocumento documento("prueba", "<R><Otro>5</Otro></R>");
    const XmlLector raiz = documento.Raiz("R");
    EXPECT_EQ(raiz.Texto("S"), std::nullopt);
    EXPECT_EQ(raiz.Entero("N"), 0);
    EXPECT_FALSE(raiz.Flag("F"));
    EXPECT_EQ(raiz.Lista<std::string>("L", "string", [](const XmlLector& i) { return i.TextoPropio(); }), std::nullopt);
}

TEST(XmlLector, EmptyElementGivesEmptyStringNotNull) {
    const XmlDocumento documento("prueba", "<R><A/><B></B><C>   </C></R>");
    const XmlLector raiz = documento.Raiz("R");
    EXPECT_EQ(raiz.Texto("A"), std::optional<std::string>(""));
    EXPECT_EQ(raiz.Texto("B"), std::optional<std::string>(""));
    // Blank content is insignificant white space, as a serializer reads it.
    EXPECT_EQ(raiz.Texto("C"), std::optional<std::string>(""));
}

// S is joined from " a ", the ampersand, " b", the CDATA text, the character reference as three
// UTF-8 bytes, and a final space; the comment between them leaves no gap. In T the text of the
// child X is left out, so "d" and "f" meet.
TEST(XmlLector, TextJoinsEscapesAndCdataAndKeepsInnerSpaces) {
    const XmlDocumento documento("prueba",
                                 "<R><S> a &amp; b<!-- nota --><![CDATA[<c>]]>&#x266A; </S><T>d<X>e</X>f</T></R>");
    const XmlLector raiz = documento.Raiz("R");
    EXPECT_EQ(raiz.Texto("S"), std::optional<std::string>(" a & b<c>\xE2\x99\xAA "));
    EXPECT_EQ(raiz.Texto("T"), std::optional<std::string>("df"));
}

// A lookup ignoring case would give 1 and one that searched deeper would give 2, so 0 rules out
// both.
TEST(XmlLector, NamesAreCaseSensitiveAndOnlyDirectChildrenCount) {
    const XmlDocumento documento("prueba", "<R><n>1</n><Envoltorio><N>2</N></Envoltorio></R>");
    EXPECT_EQ(documento.Raiz("R").Entero("N"), 0);
}

// A second N is ignored, while the items of a second L follow those of the first in document
// order.
TEST(XmlLector, RepeatedValueKeepsTheFirstAndRepeatedListAppends) {
    const XmlDocumento documento("prueba", "<R><N>1</N><N>2</N><L><string>a</string></L><L><string>b</string></L></R>");
    const XmlLector raiz = documento.Raiz("R");
    EXPECT_EQ(raiz.Entero("N"), 1);
    const auto lista = raiz.Lista<std::string>("L", "string", [](const XmlLector& i) { return i.TextoPropio(); });
    EXPECT_EQ(lista, (std::optional<std::vector<std::string>>{{"a", "b"}}));
}

// The text starts with a UTF-8 byte order mark. Namespace declarations on the root do not change
// its name, and the line break after the closing tag is allowed.
TEST(XmlDocumento, RootNamespaceDeclarationsAndPrologAreAccepted) {
    const XmlDocumento documento(
        "prueba",
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- c -->\n"
        "<R xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
        "<N>3</N></R>\n");
    EXPECT_EQ(documento.Raiz("R").Entero("N"), 3);
}

struct CasoMalformado {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* nombre;
    const char* texto;
    const char* linea;
    const char* elemento;
};

class DocumentoMalformado : public ::testing::TestWithParam<CasoMalformado> {};

TEST_P(DocumentoMalformado, ErrorNamesResourceElementAndLine) {
    EXPECT_THAT(ErrorAlLeer("EN", GetParam().texto),
                AllOf(HasSubstr("EN: "), HasSubstr(GetParam().linea), HasSubstr(GetParam().elemento),
                      HasSubstr("not well-formed")));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DocumentoMalformado,
    ::testing::Values(CasoMalformado{"TagsCruzados", "<R>\n  <N>1\n</R>", "line 3", "in or after element <N>"},
                      CasoMalformado{"SinCerrar", "<?xml version=\"1.0\"?>\n<R>\n  <S>a</S>\n", "line 3",
                                     "in or after element <S>"},
                      CasoMalformado{"AtributoRoto", "<R>\n<N a=>1</N></R>", "line 2", "in or after element <N>"},
                      CasoMalformado{"Vacio", "", "line 1", "outside any element"},
                      CasoMalformado{"SoloBlancos", "\n\n  ", "line 3", "outside any element"},
                      CasoMalformado{"DosRaices", "<R/>\n<R/>", "line 2", "element <R>"},
                      CasoMalformado{"TextoFuera", "<R/>\nbasura", "line 2", "outside any element"},
                      CasoMalformado{"NoEsXml", "cantrelo", "line 1", "outside any element"}),
    [](const auto& caso) { return std::string(caso.param.nombre); });

// The line is that of the root tag, so the declaration above it counts. A prefix belongs to the
// name: p:R is not accepted as R.
TEST(XmlDocumento, WrongRootNamesFoundAndExpectedElement) {
    EXPECT_THAT(
        ErrorAlLeer("APP_Intervalos_Coleccion", "<?xml version=\"1.0\"?>\n<r>\n</r>"),
        AllOf(HasSubstr("APP_Intervalos_Coleccion"), HasSubstr("line 2"), HasSubstr("element <r>"), HasSubstr("<R>")));
    EXPECT_THAT(ErrorAlLeer("x", "<p:R xmlns:p=\"urn:p\"/>"), HasSubstr("element <p:R>"));
}

struct CasoLinea {
    const char* nombre;
    const char* texto;
};

class LineaDeError : public ::testing::TestWithParam<CasoLinea> {};

TEST_P(LineaDeError, CountsEveryLineEndStyle) {
    EXPECT_THAT(ErrorAlLeer("prueba", GetParam().texto), HasSubstr("line 3, element <N>"));
}

INSTANTIATE_TEST_SUITE_P(Finales, LineaDeError,
                         ::testing::Values(CasoLinea{"LF", "<R>\n<S/>\n<N>x</N></R>"},
                                           CasoLinea{"CRLF", "<R>\r\n<S/>\r\n<N>x</N></R>"},
                                           CasoLinea{"CR", "<R>\r<S/>\r<N>x</N></R>"},
                                           CasoLinea{"EnTexto", "<R><S>a\nb</S>\n<N>x</N></R>"}),
                         [](const auto& caso) { return std::string(caso.param.nombre); });

TEST(XmlDocumento, ErrorIsARuntimeError) {
    EXPECT_THROW(XmlDocumento("prueba", "<R>"), std::runtime_error);
}

// The value has only digits, so it is refused for its size. The check for the element comes first
// because an empty message would also pass the length limit.
TEST(XmlDocumento, LongBadValueIsShortenedInTheMessage) {
    const std::string valor(5000, '9');
    const std::string mensaje = ErrorAlLeer("prueba", "<R><N>" + valor + "</N></R>");
    EXPECT_THAT(mensaje, HasSubstr("<N>"));
    EXPECT_LT(mensaje.size(), 200U);
}

}  // namespace
