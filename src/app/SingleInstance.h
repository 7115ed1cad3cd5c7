#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

namespace cartolo::app {

// One window per user session: the first launch listens on a local socket,
// later launches hand their files to it and exit.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // In $XDG_RUNTIME_DIR when there is one (private to the user and the
    // session), else a name with the user id in the temporary folder.
    static QString serverName();

    // Gives `urls` (file URLs as text) to the running instance. True when it
    // confirmed; false when none runs or it did not answer in time.
    static bool handOver(const QStringList &urls, int timeoutMs = 5000);

    // Starts listening, replacing a socket left by a crashed instance.
    bool listen();

Q_SIGNALS:
    // Another launch asked to open these (possibly none: just come to the front).
    void activationRequested(const QStringList &urls);

private:
    QLocalServer m_server;
};

} // namespace cartolo::app
