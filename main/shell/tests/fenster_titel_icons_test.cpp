// Titles and icons of the windows in viruzo's frame: the project window is titled with the
// project path, a report window with its view's title, the component editor with its type;
// all show the program's icon in their title bars (none the toolkit's own).
#include "main/editors/bauteil_editor.h"
#include "main/resources/viruzo_bilder.h"
#include "main/shell/berichtfenster_oeffnen.h"
#include "main/shell/tests/projekt_umgebung.h"
#include "model/bauteil.h"
#include "model/projekt.h"
#include "platform/qt/anwendung.h"

#include <QIcon>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QWidget* W(const TWindow& f) {
    return static_cast<QWidget*>(f.GetHandle());
}

QImage IconBild(const QWidget* w) {
    return w->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

std::string Titel(const TWindow& f) {
    return AnsiNachUtf8(f.GetWindowTextString());
}

} // namespace

TEST(FensterTitelIcons, ProjektBerichtUndEditor) {
    ViruzoBilderRegistrieren();
    TShellUmgebung u;
    const std::string pfad = ProjektKopie(u, "titel.pbt");
    TGestarteteShell shell(pfad);
    ASSERT_NE(OffenesFenster(), nullptr);
    const QImage programm = IconBild(W(shell.Rahmen()));
    ASSERT_FALSE(programm.isNull());
    EXPECT_EQ(programm, QImage(IconBild(W(shell.Rahmen()))));

    // The project window: the project path.
    TProjektWindow& projekt = *OffenesFenster();
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(W(projekt)), nullptr);
    EXPECT_EQ(Titel(projekt), pfad);
    EXPECT_EQ(W(projekt)->windowTitle().toStdString(), pfad);
    EXPECT_EQ(IconBild(W(projekt)), programm);

    // A report window: its view's title.
    TWindow* bericht = BerichtfensterOeffnen(shell.Client(), 2492);
    ASSERT_NE(bericht, nullptr);
    TApplication::PumpWaitingMessages();
    EXPECT_FALSE(Titel(*bericht).empty());
    EXPECT_EQ(Titel(*bericht), AnsiNachUtf8(bericht->GetCaption()));
    EXPECT_EQ(IconBild(W(*bericht)), programm);

    // The component editor of the variant's first type.
    TRBauteil* typ = (*OffenesProjekt->AktuellesProjekt->Bauteile)[0];
    TBauteilWindow* editor = BauteilEditorOeffnen(shell.Client(), typ, nullptr, 1);
    ASSERT_NE(editor, nullptr);
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(editor->GetWindowTextString(),
              std::string("Bauteilaufbau ") + typ->Name + ": Bereich 1 von " +
                  std::to_string(typ->Flaechenanteile.GetItemsInContainer()));
    EXPECT_EQ(IconBild(W(*editor)), programm);

    // A dropped file's window has the document icon.
    shell.Client().DateienAbgelegt({TFileDrop{"/tmp/abgelegt.pbt", TPoint(5, 5), true}});
    TApplication::PumpWaitingMessages();
    TMDIChild* abgelegt = nullptr;
    for (TWindow* k : shell.Client().GetChildren()) {
        if (k->GetCaption() == "/tmp/abgelegt.pbt") {
            abgelegt = dynamic_cast<TMDIChild*>(k);
        }
    }
    ASSERT_NE(abgelegt, nullptr);
    EXPECT_EQ(Titel(*abgelegt), "/tmp/abgelegt.pbt");
    EXPECT_NE(IconBild(W(*abgelegt)), programm);
    EXPECT_FALSE(W(*abgelegt)->windowIcon().isNull());

    // Side by side, to look at the title bars.
    static_cast<QMdiArea*>(W(shell.Client()))->tileSubWindows();
    W(shell.Rahmen())->resize(1024, 740);
    TApplication::PumpWaitingMessages();
    EXPECT_TRUE(W(shell.Rahmen())
                    ->grab()
                    .toImage()
                    .save(QString::fromUtf8(KV_TEST_AUSGABE "/fenster_titel_icons.png")));
    abgelegt->Schliessen();
    editor->Dialog->Geaendert = 0;
    editor->Schliessen();
    static_cast<TMDIChild*>(bericht)->Schliessen();
    TApplication::PumpWaitingMessages();
}
