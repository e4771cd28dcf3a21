#pragma once
// Helpers the tests share: whole files.

#include <QFile>
#include <QtTest>

namespace plmk::testhilfen {

// The file's bytes; "<missing>" when it cannot be read.
inline QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Writes the file anew (fails the test when it cannot).
inline void anlegen(const QString& pfad, const QByteArray& daten)
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(daten), daten.size());
}

} // namespace plmk::testhilfen
