// Forward and back navigation with return links, the back button and key, and the menu rules.
#include "platform/Errors.h"
#include "platform/Services.h"
#include "screens/ActivarDesactivarOpcionMenu_UI.h"
#include "screens/ActivarMenuSuperior_UI.h"
#include "screens/ArbolPaneles.h"
#include "screens/MostrarOcultarPanel.h"
#include "screens/NavegarAtras_UI.h"

namespace {

using navegacion_prueba::Boton;
using navegacion_prueba::GestorPrueba;
using navegacion_prueba::Panel;

// Home, levels, listening and answer panels, a panel without a record, two routine
// managers, a theory bar, and the top menu bar with the back button and two more options.
struct Navegacion : navegacion_prueba::EstadoLimpio {
    // Panel creates its nodes hidden and Arrancar activates just inicio, so each test begins with
    // home alone in front. The members are borrowed pointers; the app owns the tree once Arrancar
    // has taken it.
    void SetUp() override {
        EstadoLimpio::SetUp();
        auto root = std::make_unique<plat::UiNode>("Inicio");
        inicio = &Panel(*root, "Panel-Inicio");
        niveles = &Panel(*root, "Panel-Niveles");
        escuchar = &Panel(*root, "Panel-Escuchar");
        entrenar = &Panel(*root, "Panel-Entrenar");
        // Has no ValoresPanel, which makes it the panel on which look-ups of a record fail.
        sinValores = &Panel(*root, "Panel-SinValores", false);
        // A button two levels below the panel that holds it.
        irNiveles = &Boton(inicio->AddChild("Botones"), "Ir-Niveles");
        // Only the panel to show is given; the one to hide is left for the script to find from its
        // own place in the tree.
        irNiveles->AddScript<MostrarOcultarPanel>().panelMostrar = niveles;
        // Links at launch: niveles leads back to inicio and escuchar to niveles, while entrenar
        // has none until a test or a forward move gives it one.
        niveles->GetScript<ValoresPanel>().panelAnterior = inicio;
        escuchar->GetScript<ValoresPanel>().panelAnterior = niveles;

        rutinasPE = &root->AddChild("Rutinas-PE");
        gestorPE = &rutinasPE->AddScript<GestorPrueba>();
        rutinasPP = &root->AddChild("Rutinas-PP");
        gestorPP = &rutinasPP->AddScript<GestorPrueba>();
        barraTeoria = &root->AddChild("NavegacionTeoria");

        // The rule scripts live outside the bar they switch, on a node that stays active while the
        // bar is hidden.
        reglas = &root->AddChild("Reglas");
        menu = &root->AddChild("MenuSuperior");
        menu->rect = plat::RectTransform::TopBand(0, 168);
        menu->SetActive(false);
        atras = &Boton(*menu, "Button-Atras");
        auto& script = atras->AddScript<NavegarAtras_UI>();
        script.objetoRutinasPE = rutinasPE;
        script.objetoRutinasPP = rutinasPP;
        script.menuNavegarTeoria = barraTeoria;
        // Second child of the bar, after the back button, so its position counted from 0 is 1, the
        // number that Regla uses.
        opcion1 = &menu->AddChild("Opcion-1");
        reglas->AddScript<ActivarMenuSuperior_UI>().menuSuperior = menu;
        Arrancar(std::move(root), *inicio);
    }

    void Regla(const std::string& panel, bool valor) {
        auto& regla = reglas->AddScript<ActivarDesactivarOpcionMenu_UI>();
        regla.panelAComparar = panel;
        regla.opcionMenu = 1;
        regla.menuSuperior = menu;
        regla.valor = valor;
        // Lets the new script start before the test changes the active panel.
        app->Frames(1);
    }

    void Adelante(plat::UiNode& desde, plat::UiNode& hacia) { util().MostrarYOcultarPanel_UI(desde, hacia); }

    // The one active panel among the five, by name.
    std::string Delante() const {
        // Names of active panels are joined with "+", so two at once give
        // "Panel-Inicio+Panel-Niveles" and none gives an empty text. Comparing with a single name
        // therefore also proves that the other four are hidden.
        std::string delante;
        for (const plat::UiNode* p : {inicio, niveles, escuchar, entrenar, sinValores}) {
            if (p->ActiveSelf()) {
                delante += (delante.empty() ? "" : "+") + p->Name();
            }
        }
        return delante;
    }

    static plat::UiNode* Enlace(const plat::UiNode& panel) { return panel.GetScript<ValoresPanel>().panelAnterior; }

    plat::UiNode* inicio = nullptr;
    plat::UiNode* niveles = nullptr;
    plat::UiNode* escuchar = nullptr;
    plat::UiNode* entrenar = nullptr;
    plat::UiNode* sinValores = nullptr;
    plat::UiNode* irNiveles = nullptr;
    plat::UiNode* rutinasPE = nullptr;
    plat::UiNode* rutinasPP = nullptr;
    GestorPrueba* gestorPE = nullptr;
    GestorPrueba* gestorPP = nullptr;
    plat::UiNode* barraTeoria = nullptr;
    plat::UiNode* reglas = nullptr;
    plat::UiNode* menu = nullptr;
    plat::UiNode* atras = nullptr;
    plat::UiNode* opcion1 = nullptr;
};

TEST_F(Navegacion, BackFromTheAnswerPanelSkipsTheListeningPanel) {
    Adelante(*inicio, *niveles);
    Adelante(*niveles, *escuchar);
    EXPECT_EQ(Enlace(*escuchar), niveles);
    // An ordinary forward move would link entrenar to escuchar. This one copies escuchar's own
    // link, niveles, so a single step back passes over the listening panel.
    Adelante(*escuchar, *entrenar);
    EXPECT_EQ(Enlace(*entrenar), niveles) << "the answer panel inherits the listening panel's link";
    EXPECT_EQ(AAValores::panelActivo, "Panel-Entrenar");
    util().NavegarAtras_UI();
    EXPECT_EQ(Delante(), "Panel-Niveles");
    EXPECT_EQ(AAValores::panelActivo, "Panel-Niveles");
}

TEST_F(Navegacion, TheSimpleSwitchLeavesEveryLinkAsItWas) {
    // A link set beforehand makes an unwanted write visible: a linking move from inicio would
    // replace it, and the one from entrenar would replace the niveles link of escuchar.
    entrenar->GetScript<ValoresPanel>().panelAnterior = inicio;
    util().MostrarYOcultarPanelSimple_UI(*inicio, *entrenar);
    util().MostrarYOcultarPanelSimple_UI(*entrenar, *escuchar);
    EXPECT_EQ(Enlace(*entrenar), inicio);
    EXPECT_EQ(Enlace(*escuchar), niveles);
    EXPECT_EQ(Delante(), "Panel-Escuchar");
    EXPECT_EQ(AAValores::panelActivo, "Panel-Escuchar");
}

TEST_F(Navegacion, BackWalksTheLinksWithoutWritingThem) {
    Adelante(*inicio, *niveles);
    Adelante(*niveles, *escuchar);
    Adelante(*escuchar, *niveles);  // forward B -> A: A's link is now B
    // Now niveles and escuchar point at each other, so going back swaps between the two and no
    // longer reaches inicio.
    EXPECT_EQ(Enlace(*niveles), escuchar);
    util().NavegarAtras_UI();
    EXPECT_EQ(Delante(), "Panel-Escuchar");
    EXPECT_EQ(Enlace(*escuchar), niveles) << "back never writes a link";
    util().NavegarAtras_UI();
    EXPECT_EQ(Delante(), "Panel-Niveles");
    EXPECT_EQ(AAValores::panelActivo, "Panel-Niveles");
}

TEST_F(Navegacion, AFailedLookUpOnTheWayBackSwitchesNothing) {
    struct Caso {
        const char* que;
        std::string panelActivo;
        plat::UiNode* delante;
    };
    // Removes the launch link for the last row, where the panel and its record are found but there
    // is nowhere to return to.
    niveles->GetScript<ValoresPanel>().panelAnterior = nullptr;
    const Caso casos[] = {
        {"no panel shown yet", "", inicio},
        {"the name of a hidden panel", "Panel-Escuchar", inicio},
        {"a name in another case", "panel-inicio", inicio},
        {"a panel without its record", "Panel-SinValores", sinValores},
        {"a panel without a link", "Panel-Niveles", niveles},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Each row sets all five panels again, so no row depends on the one before.
        for (plat::UiNode* p : {inicio, niveles, escuchar, entrenar, sinValores}) {
            p->SetActive(p == c.delante);
        }
        AAValores::panelActivo = c.panelActivo;
        // The rows fail at different stages: finding the active panel by name, reading its record,
        // following its link. In each, the look-ups must be finished before anything is switched,
        // or the panel and panelActivo checks below would fail.
        EXPECT_THROW(util().NavegarAtras_UI(), plat::MissingError);
        EXPECT_EQ(Delante(), c.delante->Name());
        EXPECT_EQ(AAValores::panelActivo, c.panelActivo);
    }
}

TEST_F(Navegacion, AFailedLookUpOnTheWayForwardSwitchesNothing) {
    AAValores::panelActivo = "Panel-Inicio";
    // Here the panel being entered lacks the record in which its link would be written.
    EXPECT_THROW(Adelante(*inicio, *sinValores), plat::MissingError);
    // Into the answer panel the link comes from the panel left, which needs its record too.
    sinValores->SetActive(false);
    EXPECT_THROW(Adelante(*sinValores, *entrenar), plat::MissingError);
    // Still empty: the failure comes before the link is written, not just before the panels are
    // switched.
    EXPECT_EQ(Enlace(*entrenar), nullptr);
    EXPECT_EQ(Delante(), "Panel-Inicio");
    EXPECT_EQ(AAValores::panelActivo, "Panel-Inicio");
}

TEST_F(Navegacion, AButtonLeavesThePanelTwoLevelsAboveIt) {
    app->Tap(*irNiveles);
    EXPECT_EQ(Delante(), "Panel-Niveles");
    EXPECT_EQ(Enlace(*niveles), inicio);
    // The search climbed past the plain node "Botones" to the panel itself, and the script keeps
    // what it found.
    EXPECT_EQ(irNiveles->GetScript<MostrarOcultarPanel>().panelOcultar, inicio);
    EXPECT_EQ(AAValores::panelActivo, "Panel-Niveles");
}

TEST_F(Navegacion, TheBackButtonStopsBothPlaybacksAndHidesTheTheoryBarFirst) {
    Adelante(*inicio, *niveles);
    Adelante(*niveles, *escuchar);
    // One frame shows the bar, the next starts the button's script.
    app->Frames(2);
    gestorPE->Tocar();
    gestorPP->Tocar();
    // Without this, the zero counts after the tap would also pass if no routine had ever started.
    ASSERT_EQ(gestorPE->RunningRoutines(), 1U);
    app->Tap(*atras);
    EXPECT_EQ(gestorPE->RunningRoutines(), 0U);
    EXPECT_EQ(gestorPP->RunningRoutines(), 0U);
    EXPECT_FALSE(barraTeoria->ActiveSelf());
    EXPECT_EQ(Delante(), "Panel-Niveles");
}

TEST_F(Navegacion, StopsAndTheHiddenBarStayWhenTheWayBackFails) {
    // The bar shows (and the button starts) in front of a panel that is not in the tree.
    AAValores::panelActivo = "Panel-Nadie";
    // The menu rule shows the bar for a name it does not know, which lets the back button's script
    // start even though inicio is the panel in front.
    app->Frames(2);
    gestorPE->Tocar();
    // NavegarAtras stops the playback and hides the theory bar before it looks up the panel. When
    // that look-up throws, those two effects are not undone, while the panel in front and
    // panelActivo keep their values.
    EXPECT_THROW(atras->GetScript<NavegarAtras_UI>().NavegarAtras(), plat::MissingError);
    EXPECT_EQ(AAValores::panelActivo, "Panel-Nadie");
    EXPECT_EQ(gestorPE->RunningRoutines(), 0U);
    EXPECT_FALSE(barraTeoria->ActiveSelf());
    EXPECT_EQ(Delante(), "Panel-Inicio");
}

TEST_F(Navegacion, TheBackKeyWaitsWhileTheLanguagePanelIsOpen) {
    Adelante(*inicio, *niveles);
    Adelante(*niveles, *escuchar);
    app->Frames(1);
    gestorPE->Tocar();
    // The flag holds back the whole key action, not just the change of panel, so the routine
    // started above must survive the key press.
    AAValores::esActivoPanelIdiomas = true;
    app->App().Events().PressKey(plat::Key::Back);
    app->Frames(1);
    EXPECT_EQ(Delante(), "Panel-Escuchar");
    EXPECT_EQ(gestorPE->RunningRoutines(), 1U) << "nothing is stopped either";
    // The button is not subject to the flag.
    app->Tap(*atras);
    EXPECT_EQ(Delante(), "Panel-Niveles");
    AAValores::esActivoPanelIdiomas = false;
    // With the flag cleared, the same key goes one step along the launch link, from niveles to
    // inicio.
    app->App().Events().PressKey(plat::Key::Back);
    app->Frames(1);
    EXPECT_EQ(Delante(), "Panel-Inicio");
}

TEST_F(Navegacion, TheBackKeyActsOnlyWhileTheBackButtonShows) {
    // In front of home the bar is hidden, and so is the button: the key does nothing.
    AAValores::panelActivo = "Panel-Inicio";
    // Home normally has no link, and going back from it would throw. With one set, a key that
    // wrongly acted would show up as a move to niveles.
    inicio->GetScript<ValoresPanel>().panelAnterior = niveles;
    app->App().Events().PressKey(plat::Key::Back);
    app->Frames(1);
    EXPECT_EQ(Delante(), "Panel-Inicio");
}

TEST_F(Navegacion, TheMenuBarHidesOnlyInFrontOfHome) {
    // The comparison is exact: another case or a trailing space counts as a different panel, and
    // so does a name that is not in the tree. An empty name, before a panel has been shown, hides
    // the bar just as home does.
    const std::pair<std::string, bool> casos[] = {
        {"", false},           {"Panel-Inicio", false}, {"Panel-Niveles", true},
        {"Panel-Nadie", true}, {"panel-inicio", true},  {"Panel-Inicio ", true},
    };
    for (const auto& [panel, visible] : casos) {
        SCOPED_TRACE("panelActivo \"" + panel + "\"");
        AAValores::panelActivo = panel;
        app->Frames(1);
        EXPECT_EQ(menu->ActiveSelf(), visible);
    }
}

TEST_F(Navegacion, AnOptionRuleHoldsOnlyInFrontOfItsPanel) {
    // The two rules set the same option to opposite values for different panels. A rule acts only
    // while its own panel is active and does not restore the earlier value afterwards, so the
    // option keeps what the last matching rule gave it.
    Regla("Panel-Escuchar", false);
    Regla("Panel-Entrenar", true);
    AAValores::panelActivo = "Panel-Niveles";
    app->Frames(1);
    EXPECT_TRUE(opcion1->ActiveSelf()) << "no rule for this panel";
    AAValores::panelActivo = "Panel-Escuchar";
    app->Frames(1);
    EXPECT_FALSE(opcion1->ActiveSelf());
    AAValores::panelActivo = "Panel-Niveles";
    app->Frames(1);
    EXPECT_FALSE(opcion1->ActiveSelf()) << "left hidden until a rule shows it again";
    AAValores::panelActivo = "Panel-Entrenar";
    app->Frames(1);
    EXPECT_TRUE(opcion1->ActiveSelf());
    // The bar has two children, at positions 0 and 1, so 7 is out of range and must throw rather
    // than be ignored.
    EXPECT_THROW(util().ActivarDesactivarOpcionDeMenu_UI(*menu, 7, false), plat::MissingError);
}

TEST(NavegarAtrasStart, TheRoutineManagerIsTheOneScriptOfItsNode) {
    plat::UiNode nodo("Rutinas");
    // Neither an empty node nor, further down, one with two scripts gives a clear choice, so both
    // throw; with exactly one, that very object is returned and not a copy.
    EXPECT_THROW(NavegarAtras_UI::GestorDeRutinas(nodo), plat::MissingError);
    auto& gestor = nodo.AddScript<GestorPrueba>();
    EXPECT_EQ(&NavegarAtras_UI::GestorDeRutinas(nodo), &gestor);
    nodo.AddScript<GestorPrueba>();
    EXPECT_THROW(NavegarAtras_UI::GestorDeRutinas(nodo), plat::MissingError);
}

}  // namespace
