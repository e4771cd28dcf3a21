#pragma once
// The set-up the window tests share, in three steps:
//   initTestCase: Fenstertest::anfang()      a data folder of the test's own
//   init:         Fenstertest::fall_anfang() default variables, no text targets
//   cleanup:      QVERIFY2(Fenstertest::fall_ende(), ...)  no window left over
// Tests that drive the shell add its reset (programmhilfen.h).

#include "Mod_Sprache.h"
#include "Mod_Variablen.h"
#include "pfade.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

namespace plmk::testhilfen {

struct Fenstertest {
    // CTest gives every test an empty data folder; run by hand, the test
    // gets a temporary one, so it never touches the user's files.
    static void anfang()
    {
        static QTemporaryDir ordner;
        if (qEnvironmentVariableIsEmpty("PLMK_DATA_DIR"))
            qputenv("PLMK_DATA_DIR", ordner.filePath(QStringLiteral("plmkdata")).toUtf8());
        pfade::datenordner_bereitstellen();
    }

    // The variables of a fresh process and no text target of an earlier case.
    static void fall_anfang()
    {
        Mod_Variablen::zuruecksetzen();
        Textziele_zuruecksetzen();
    }

    // Destroys every window the case left (closing destroys a window later,
    // or the case did); false when one was still there, so a failed case
    // cannot spoil the next.
    static bool fall_ende()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QPointer<QWidget>> rest;
        // Only windows of their own: a window with a parent (a combo box's
        // popup, say) goes with it, and deleting it first would leave the
        // parent holding a dangling pointer. The list's order changes from
        // run to run.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget())
                rest.append(w);
        for (const QPointer<QWidget>& w : rest)
            delete w.data();
        return rest.isEmpty();
    }
};

} // namespace plmk::testhilfen
