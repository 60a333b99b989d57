/*
 * XML catalogues held as string literals are given to three readers, for intervals, examples and
 * languages, and the resulting structures are checked field by field or as a whole. The tests fix
 * what the readers tolerate, such as reordered children and unknown elements, and how they keep
 * missing apart from empty. They also fix what is refused: a wrong root or a value that does not
 * parse raises CatalogoError. The first argument to a reader is the resource name that its error
 * messages repeat.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/xml/CatalogoError.h"
#include "core/xml/LectorEjemplosColeccion.h"
#include "core/xml/LectorIdioma.h"
#include "core/xml/LectorIntervalosColeccion.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// The message of the CatalogoError that leer raises; a read that succeeds gives "".
template <class Leer>
std::string MensajeDeError(Leer leer) {
    // Only CatalogoError is turned into text; another exception type leaves the function and fails
    // the calling test. The "" of a successful read matches none of the substrings the callers
    // look for.
    try {
        leer();
    } catch (const CatalogoError& error) {
        return error.what();
    }
    return "";
}

const char* const kIntervalosEnOrden = R"(<?xml version="1.0" encoding="utf-8"?>
<IntervalosColeccion xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <Descripcion>Prueba</Descripcion>
  <Intervalos>
    <Intervalo>
      <IdIntervalo>M3 ↑</IdIntervalo>
      <Grado>3</Grado>
      <Modo>mayor</Modo>
      <Orden>Ascendente</Orden>
      <Formacion>simple</Formacion>
      <Distancia>4</Distancia>
    </Intervalo>
    <Intervalo>
      <IdIntervalo>P5 ≡</IdIntervalo>
      <Grado>5</Grado>
      <Modo>justa</Modo>
      <Orden>Armonico</Orden>
      <Formacion>simple</Formacion>
      <Distancia>7</Distancia>
    </Intervalo>
  </Intervalos>
</IntervalosColeccion>
)";

// The same catalogue with every record's children shuffled and strangers everywhere.
const char* const kIntervalosRevueltos = R"(<IntervalosColeccion>
  <Extra><Intervalos><Intervalo><Distancia>x</Distancia></Intervalo></Intervalos></Extra>
  <Intervalos>
    <Intervalo>
      <Distancia>4</Distancia>
      <Formacion>simple</Formacion>
      <Comentario><Grado>no</Grado></Comentario>
      <Orden>Ascendente</Orden>
      <Modo>mayor</Modo>
      <Grado>3</Grado>
      <IdIntervalo>M3 ↑</IdIntervalo>
    </Intervalo>
    <Otro><Grado>?</Grado></Otro>
    <!-- the next one comes in reverse -->
    <Intervalo>
      <Distancia>7</Distancia><Formacion>simple</Formacion><Orden>Armonico</Orden>
      <Modo>justa</Modo><Grado>5</Grado><IdIntervalo>P5 ≡</IdIntervalo>
    </Intervalo>
  </Intervalos>
  <Descripcion>Prueba</Descripcion>
</IntervalosColeccion>)";

TEST(LectorIntervalosColeccion, ReadsEveryProperty) {
    const IntervalosColeccion coleccion = LectorIntervalosColeccion::Leer("prueba", kIntervalosEnOrden);
    EXPECT_EQ(coleccion.Descripcion, std::optional<std::string>("Prueba"));
    ASSERT_TRUE(coleccion.Intervalos.has_value());
    ASSERT_EQ(coleccion.Intervalos->size(), 2U);
    const Intervalo& primero = (*coleccion.Intervalos)[0];
    // The escaped bytes are the UTF-8 form of the up arrow in the literal above, so the comparison
    // holds only while this source is saved as UTF-8.
    EXPECT_EQ(primero.IdIntervalo, std::optional<std::string>("M3 \xE2\x86\x91"));
    EXPECT_EQ(primero.Grado, 3);
    EXPECT_EQ(primero.Modo, std::optional<std::string>("mayor"));
    EXPECT_EQ(primero.Orden, std::optional<std::string>("Ascendente"));
    EXPECT_EQ(primero.Formacion, std::optional<std::string>("simple"));
    EXPECT_EQ(primero.Distancia, 4);
    EXPECT_EQ((*coleccion.Intervalos)[1].Orden, std::optional<std::string>("Armonico"));
    EXPECT_EQ((*coleccion.Intervalos)[1].Distancia, 7);
}

// The strangers in the shuffled text reuse known names at the wrong depth and hold text such as
// "x" in a Distancia. A reader that searched all descendants instead of direct children would pick
// them up and fail or differ. The two reads also use different resource names, so equality shows
// that the name is not part of the result.
TEST(LectorIntervalosColeccion, OrderOfChildrenAndUnknownElementsDoNotMatter) {
    EXPECT_EQ(LectorIntervalosColeccion::Leer("a", kIntervalosRevueltos),
              LectorIntervalosColeccion::Leer("b", kIntervalosEnOrden));
}

// Three levels of absence: an empty list element gives a list with no items, a missing one gives
// no list at all, and an empty record still counts as one item with default fields.
TEST(LectorIntervalosColeccion, EmptyAndMissingParts) {
    const IntervalosColeccion vacia =
        LectorIntervalosColeccion::Leer("prueba", "<IntervalosColeccion><Intervalos/></IntervalosColeccion>");
    EXPECT_EQ(vacia.Descripcion, std::nullopt);
    ASSERT_TRUE(vacia.Intervalos.has_value());
    EXPECT_TRUE(vacia.Intervalos->empty());

    const IntervalosColeccion sinLista = LectorIntervalosColeccion::Leer("prueba", "<IntervalosColeccion/>");
    EXPECT_EQ(sinLista.Intervalos, std::nullopt);

    const IntervalosColeccion conHueco = LectorIntervalosColeccion::Leer(
        "prueba", "<IntervalosColeccion><Intervalos><Intervalo/></Intervalos></IntervalosColeccion>");
    ASSERT_TRUE(conHueco.Intervalos.has_value());
    EXPECT_EQ(conHueco.Intervalos->at(0), Intervalo{});
}

// The value is carried through as text, so "armonico" and the "Armonico" of the catalogue above
// remain different strings.
TEST(LectorIntervalosColeccion, OrdenIsKeptAsWrittenCaseIncluded) {
    const IntervalosColeccion coleccion =
        LectorIntervalosColeccion::Leer("prueba",
                                        "<IntervalosColeccion><Intervalos><Intervalo><Orden>armonico</Orden></"
                                        "Intervalo></Intervalos></IntervalosColeccion>");
    EXPECT_EQ(coleccion.Intervalos->at(0).Orden, std::optional<std::string>("armonico"));
}

TEST(LectorIntervalosColeccion, BadDistanciaNamesResourceElementAndLine) {
    const std::string texto =
        "<IntervalosColeccion>\n<Intervalos>\n<Intervalo>\n<Distancia>12a</Distancia>\n</Intervalo>\n</Intervalos>\n"
        "</IntervalosColeccion>";
    EXPECT_THAT(MensajeDeError([&] { (void)LectorIntervalosColeccion::Leer("APP_Intervalos_Coleccion", texto); }),
                AllOf(HasSubstr("APP_Intervalos_Coleccion"), HasSubstr("line 4"), HasSubstr("<Distancia>"),
                      HasSubstr("\"12a\"")));
}

// The second root differs from the right name only in its first letter, so the match is
// case-sensitive.
TEST(LectorIntervalosColeccion, RootMustBeNamedAfterTheClass) {
    EXPECT_THROW((void)LectorIntervalosColeccion::Leer("prueba", "<EjemplosColeccion/>"), CatalogoError);
    EXPECT_THROW((void)LectorIntervalosColeccion::Leer("prueba", "<intervalosColeccion/>"), CatalogoError);
}

// The notes vary on purpose: the flag comes before the number, after it or not at all, it is
// spelled both "true" and "0", and the numbers carry a minus or a plus sign. The three examples
// have a filled, an empty and a missing Notas.
const char* const kEjemplos = R"(<?xml version="1.0" encoding="utf-8"?>
<EjemplosColeccion>
  <Ejemplos>
    <Ejemplo>
      <Notas>
        <Nota><PrimerOcurrencia>true</PrimerOcurrencia><IdMidi>60</IdMidi></Nota>
        <Nota><IdMidi>-1</IdMidi></Nota>
        <Nota><IdMidi>+64</IdMidi><PrimerOcurrencia>0</PrimerOcurrencia></Nota>
      </Notas>
      <Descripcion>Tercera</Descripcion>
      <IdEjemplo>7</IdEjemplo>
    </Ejemplo>
    <Ejemplo><IdEjemplo>8</IdEjemplo><Notas/></Ejemplo>
    <Ejemplo><IdEjemplo>9</IdEjemplo></Ejemplo>
  </Ejemplos>
  <Descripcion></Descripcion>
  <IdEjemplosColeccion>E</IdEjemplosColeccion>
</EjemplosColeccion>)";

TEST(LectorEjemplosColeccion, ReadsExamplesAndNotesInDocumentOrder) {
    const EjemplosColeccion coleccion = LectorEjemplosColeccion::Leer("prueba", kEjemplos);
    EXPECT_EQ(coleccion.IdEjemplosColeccion, std::optional<std::string>("E"));
    // An element that is present without text gives an empty string, not nullopt.
    EXPECT_EQ(coleccion.Descripcion, std::optional<std::string>(""));
    ASSERT_TRUE(coleccion.Ejemplos.has_value());
    ASSERT_EQ(coleccion.Ejemplos->size(), 3U);

    const Ejemplo& tercera = (*coleccion.Ejemplos)[0];
    EXPECT_EQ(tercera.IdEjemplo, 7);
    EXPECT_EQ(tercera.Descripcion, std::optional<std::string>("Tercera"));
    // Expected values in the order number, flag: "+64" reads as 64, and the second note, which has
    // no flag element, gets false.
    const std::vector<Nota> notas{{60, true}, {-1, false}, {64, false}};
    EXPECT_EQ(tercera.Notas, std::optional<std::vector<Nota>>(notas));

    // Same rule as for the interval list: an empty Notas is a list with no notes, a missing one is
    // nullopt.
    EXPECT_EQ((*coleccion.Ejemplos)[1].Notas, std::optional<std::vector<Nota>>(std::vector<Nota>{}));
    EXPECT_EQ((*coleccion.Ejemplos)[2].Notas, std::nullopt);
}

TEST(LectorEjemplosColeccion, BadFlagNamesResourceElementAndLine) {
    const std::string texto =
        "<EjemplosColeccion><Ejemplos><Ejemplo><Notas>\n\n<Nota><PrimerOcurrencia>True</PrimerOcurrencia>"
        "</Nota></Notas></Ejemplo></Ejemplos></EjemplosColeccion>";
    EXPECT_THAT(MensajeDeError([&] { (void)LectorEjemplosColeccion::Leer("APP_Intervalos_Ejemplos", texto); }),
                AllOf(HasSubstr("APP_Intervalos_Ejemplos"), HasSubstr("line 3"), HasSubstr("<PrimerOcurrencia>")));
}

// The position of a text in the list matters, so the empty string element has to keep its slot,
// while the nota element between the others takes none. Entities are decoded: &lt;1&gt; arrives as
// <1>.
TEST(LectorIdioma, ReadsTextsInOrderKeepingEmptyOnes) {
    const Idioma idioma = LectorIdioma::Leer("ES", R"(<?xml version="1.0" encoding="utf-8"?>
<Idioma xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <Textos>
    <string>Inicio</string>
    <string />
    <nota>no es un texto</nota>
    <string>Nivel &lt;1&gt;</string>
  </Textos>
  <IdIdioma>ES</IdIdioma>
</Idioma>)");
    EXPECT_EQ(idioma.IdIdioma, std::optional<std::string>("ES"));
    EXPECT_EQ(idioma.Descripcion, std::nullopt);
    EXPECT_EQ(idioma.Textos, (std::optional<std::vector<std::string>>{{"Inicio", "", "Nivel <1>"}}));
}

TEST(LectorIdioma, WrongRootIsRefused) {
    EXPECT_THROW((void)LectorIdioma::Leer("EN", "<IntervalosColeccion/>"), CatalogoError);
}

}  // namespace
