/*
 * Passes the files of a later launch over a local socket to the instance that already runs.
 * handOver is the client side: it connects, writes a magic number and the list as one QDataStream
 * message, and waits for a one-byte answer. listen is the server side: it decodes that message,
 * answers and emits activationRequested. The two sides meet at serverName, and a caller must try
 * handOver before listen, because listen removes a socket file that is in its way.
 */
#include "SingleInstance.h"

#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QPointer>

#include <unistd.h>

namespace cartolo::app {

namespace {

constexpr quint32 kMagic = 0x43415254; // "CART"
constexpr char kAcknowledge = '\x06';

} // namespace

QString SingleInstance::serverName()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return QDir(runtime).filePath(QStringLiteral("cartolo-instance"));
    return QStringLiteral("cartolo-instance-%1").arg(::getuid());
}

bool SingleInstance::handOver(const QStringList &urls, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    // The timeout applies to each wait separately, so with 5000 the call can block for about 15
    // seconds: connecting, writing, then waiting for the answer.
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << kMagic << urls;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kAcknowledge;
}

bool SingleInstance::listen()
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(serverName())) {
        // Nobody answered the hand-over, so a socket still there is stale.
        QLocalServer::removeServer(serverName());
        if (!m_server.listen(serverName()))
            return false;
    }
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                QDataStream in(socket);
                // readyRead can fire with only part of the message there. A failed commit rewinds
                // the socket to this point, so the next signal decodes from the magic number
                // again.
                in.startTransaction();
                quint32 magic = 0;
                QStringList urls;
                in >> magic >> urls;
                if (!in.commitTransaction())
                    return; // the rest is still on its way
                // Closing without an answer makes handOver return false on the other side.
                if (magic != kMagic) {
                    socket->abort();
                    return;
                }
                // Answered before the signal is emitted, so the other launch can exit without
                // waiting for the slots to open its files.
                socket->putChar(kAcknowledge);
                socket->flush();
                socket->disconnectFromServer();
                Q_EMIT activationRequested(urls);
            });
        }
    });
    return true;
}

} // namespace cartolo::app
