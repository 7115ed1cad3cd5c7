#pragma once

// File names as Linux has them: bytes, not always UTF-8. A name's bytes are
// carried in a QString that decodes valid UTF-8 as usual and keeps every other
// byte as a lone surrogate U+DC80..U+DCFF, so that the bytes come back exactly
// (QFile::encodeName would replace them). Open files only through these.

#include "sources/LoadFailure.h"

#include <QByteArray>
#include <QString>

class QFile;
class QUrl;

namespace cartolo::files {

QString decodeName(const QByteArray &bytes);
QByteArray encodeName(const QString &name);
// The name with its undecodable bytes shown as U+FFFD, for the user's eyes.
QString displayName(const QString &name);
// The last component of `path`, as displayName shows it.
QString displayFileName(const QString &path);

// `path` made absolute against the current folder and cleaned of "." and
// "..", every byte kept (QFileInfo would replace those that are not UTF-8).
QString absolutePath(const QString &path);

// The local path of a file: URL, its percent-encoded bytes kept; and back.
QString pathFromUrl(const QUrl &url);
QUrl urlFromPath(const QString &path);

// A read-only descriptor of a regular file (after following links), opened
// so that opening cannot block on a FIFO or a device. Closed on destruction.
class ReadableFile {
public:
    explicit ReadableFile(const QString &path);
    ~ReadableFile();
    ReadableFile(const ReadableFile &) = delete;
    ReadableFile &operator=(const ReadableFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    LoadFailure error() const { return m_error; }
    int descriptor() const { return m_fd; }
    // Hands the descriptor to a QFile that closes it; false when not open.
    bool moveInto(QFile &file);

private:
    int m_fd = -1;
    LoadFailure m_error = LoadFailure::none;
};

// Opens `file` on `path` through ReadableFile.
bool openForReading(QFile &file, const QString &path);

} // namespace cartolo::files
