#pragma once
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace plmk::plattform {

// Holds an exclusive lock for the lifetime of the process (or of this object),
// so one copy of the program runs per data folder. The lock is the file
// "plmk.lock" in the data folder (reached through its resolved path, so a
// link to the folder is the same folder), opened without following a link.
// Where the folder does not exist or the file cannot be made, it is a lock
// keyed by the folder's resolved path in a folder only the user can write:
// the runtime folder, else a private folder of the user's (mode 0700), never
// a world-writable one such as /tmp. The socket through which a later start
// calls the first lives there too. The kernel drops the lock when the
// process ends, however it ends.
class Einzelinstanz {
public:
    static constexpr QLatin1String sperrdatei_name{"plmk.lock"};

    explicit Einzelinstanz(const QString& datenordner);
    ~Einzelinstanz();
    Einzelinstanz(const Einzelinstanz&) = delete;
    Einzelinstanz& operator=(const Einzelinstanz&) = delete;

    // True when this process holds the lock, false when another one does.
    bool erste() const { return m_erste; }

    QString sperrdatei() const { return m_pfad; }

    // The first copy: `gerufen` runs (in the event loop) whenever a later
    // start asks for the main window. Only the same user can ask: the
    // socket lives beside the lock in the private folder, and a caller of
    // another user id is turned away.
    void auf_rufe_hoeren(std::function<void()> gerufen);

    // A later copy: asks the first one to show its main window. False when
    // it did not take the call within the time.
    bool erste_rufen(int wartezeit_ms = 1000) const;

private:
    QString rufpfad() const;

    std::unique_ptr<QLocalServer> m_server;
    std::function<void()> m_gerufen;
    int m_fd = -1;
    bool m_erste = false;
    QString m_pfad;
    QString m_ordner; // the private folder and the data folder's key, without ending
};

// The folder with every link resolved; a part that does not exist yet is
// kept as written below the resolved part that does.
QString aufgeloester_pfad(const QString& pfad);

} // namespace plmk::plattform
