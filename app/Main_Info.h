#pragma once
// The about box: product, version with build, the home page (a click opens
// it) and a contact line. Not modal; centred over the main window and kept on
// the screen; destroyed when closed.

#include "Fenster.h"

#include <QPointer>

class QLabel;
class QPushButton;

namespace plmk {

class Main_Info : public Fenster {
    Q_OBJECT
public:
    Main_Info(const QString& revision, QWidget* hauptfenster, QWidget* parent = nullptr);

protected:
    void texte_setzen() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    QString m_revision;
    QPointer<QWidget> m_hauptfenster;
    bool m_platziert = false;
    QLabel* m_name;
    QLabel* m_version;
    QLabel* m_url;
    QPushButton* m_ok;
};

} // namespace plmk
