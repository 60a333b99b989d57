/*
 * Language records are turned into XML and compared with the expected text character by character,
 * indentation and line ends included. One test separates properties that are unset from those that
 * are merely empty. The last one passes the written text to the reader and expects an equal
 * record, so escaping and whitespace must survive the trip.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/xml/EscritorIdioma.h"
#include "core/xml/LectorIdioma.h"

namespace {

// Ends with the root's start tag still open, so each expected text appends its own elements and
// the closing tag.
const char* const kCabecera =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<Idioma xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";

TEST(EscritorIdioma, WritesTheExactLayout) {
    Idioma idioma;
    idioma.IdIdioma = "EN";
    idioma.Descripcion = "English";
    idioma.Textos = std::vector<std::string>{"Start", "", "a<b & \"c\" > d"};
    EXPECT_EQ(EscritorIdioma::Escribir(idioma), std::string(kCabecera) +
                                                    "  <IdIdioma>EN</IdIdioma>\n"
                                                    "  <Descripcion>English</Descripcion>\n"
                                                    "  <Textos>\n"
                                                    "    <string>Start</string>\n"
                                                    "    <string />\n"
                                                    "    <string>a&lt;b &amp; \"c\" &gt; d</string>\n"
                                                    "  </Textos>\n"
                                                    "</Idioma>\n");
}

// An unset property leaves no trace, while an empty string or an empty list still gives a
// self-closing element; a reader can tell the two apart.
TEST(EscritorIdioma, NullPropertiesWriteNoElementAndEmptyOnesAnEmptyElement) {
    Idioma soloDescripcion;
    soloDescripcion.Descripcion = "";
    EXPECT_EQ(EscritorIdioma::Escribir(soloDescripcion), std::string(kCabecera) + "  <Descripcion />\n</Idioma>\n");

    Idioma sinTextos;
    sinTextos.Textos = std::vector<std::string>{};
    EXPECT_EQ(EscritorIdioma::Escribir(sinTextos), std::string(kCabecera) + "  <Textos />\n</Idioma>\n");
}

TEST(EscritorIdioma, WhatIsWrittenReadsBackEqual) {
    Idioma idioma;
    idioma.IdIdioma = "ES";
    // The literal is split because a hex escape takes as many hex digits as follow, and the "ad"
    // of "adir" would be swallowed by \xB1.
    idioma.Textos = std::vector<std::string>{std::string("A\xC3\xB1") + "adir \xE2\x99\xAA",
                                             "",
                                             "  con espacios  ",
                                             "dos\nl\xC3\xADneas",
                                             "<&>\"'",
                                             "]]>",
                                             "&amp;"};
    EXPECT_EQ(LectorIdioma::Leer("idioma.xml", EscritorIdioma::Escribir(idioma)), idioma);
}

}  // namespace
