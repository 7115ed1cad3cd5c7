/*
 * Carries file names between raw bytes and QString without loss, and opens files by them. Names
 * that come in from the current folder or a URL pass through decodeName, and those that go out to
 * open() or a URL pass through encodeName, so a name that is not UTF-8 reaches the system with its
 * own bytes. The display functions lose those bytes, so their results must not be used as paths.
 * ReadableFile owns its descriptor until moveInto gives it to a QFile.
 */
#include "sources/LocalFiles.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cartolo::files {

namespace {

// Added to an undecodable byte: 0xE9 becomes U+DCE9. Valid UTF-8 never decodes to a lone
// surrogate, so the two cannot be confused.
constexpr char16_t kEscapeBase = 0xDC00;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence at `at` (its code point in `code`), 0 when invalid.
int utf8Sequence(const QByteArray &bytes, qsizetype at, char32_t &code)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData()) + at;
    // `at` must lie inside `bytes`, since the first byte is read before `left` is compared with
    // anything.
    const qsizetype left = bytes.size() - at;
    if (p[0] < 0x80) {
        code = p[0];
        return 1;
    }
    // `minimum` is the smallest code point that needs this length. C0 80 decodes to 0, below 0x80,
    // and is refused as overlong.
    int length = 0;
    char32_t minimum = 0;
    if ((p[0] & 0xE0) == 0xC0) {
        length = 2, code = p[0] & 0x1F, minimum = 0x80;
    } else if ((p[0] & 0xF0) == 0xE0) {
        length = 3, code = p[0] & 0x0F, minimum = 0x800;
    } else if ((p[0] & 0xF8) == 0xF0) {
        length = 4, code = p[0] & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(p[i]))
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, encoded surrogates and code points past Unicode stay bytes.
    if (code < minimum || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

bool isEscapedByte(char16_t unit) { return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF; }

} // namespace

QString decodeName(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t code = 0;
        const int length = utf8Sequence(bytes, at, code);
        if (length == 0) {
            // Only one byte is consumed, so decoding resumes right after it: E9 41 gives U+DCE9
            // and then "A".
            name += QChar(char16_t(kEscapeBase + uchar(bytes[at])));
            ++at;
            continue;
        }
        if (QChar::requiresSurrogates(code)) {
            name += QChar(QChar::highSurrogate(code));
            name += QChar(QChar::lowSurrogate(code));
        } else {
            name += QChar(char16_t(code));
        }
        at += length;
    }
    return name;
}

QByteArray encodeName(const QString &name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    const qsizetype size = name.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = name[i].unicode();
        // Pairs are tested first because the low half of a real pair can fall in the escape range:
        // U+1F4A9 is D83D DCA9, and its second unit alone would be written as the byte A9.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(name[i + 1].unicode())) {
            bytes += QString(name.constData() + i, 2).toUtf8();
            ++i;
        } else if (isEscapedByte(unit)) {
            bytes += char(unit - kEscapeBase);
        } else {
            bytes += QString(QChar(unit)).toUtf8();
        }
    }
    return bytes;
}

QString displayName(const QString &name)
{
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const char16_t unit = shown[i].unicode();
        // The low half of a real pair is left alone here for the same reason as in encodeName.
        const bool paired = i > 0 && QChar::isHighSurrogate(shown[i - 1].unicode());
        if (isEscapedByte(unit) && !paired)
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

QString displayFileName(const QString &path) { return displayName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)); }

QString absolutePath(const QString &path)
{
    if (path.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(path);
    // With a null buffer glibc allocates the result, which is why it is freed below. On failure
    // the path stays relative and is only cleaned.
    char *here = ::getcwd(nullptr, 0);
    if (!here)
        return QDir::cleanPath(path);
    const QString folder = decodeName(QByteArray(here));
    std::free(here);
    return QDir::cleanPath(folder + QLatin1Char('/') + path);
}

QString pathFromUrl(const QUrl &url)
{
    if (!url.isLocalFile())
        return {};
    // The fully encoded path is plain ASCII, so toLatin1 loses nothing, and %E9 comes back as the
    // byte E9 rather than as a replacement character.
    return decodeName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

QUrl urlFromPath(const QString &path)
{
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    // Slashes stay as separators while a "%" in a name becomes %25, so pathFromUrl gets the same
    // bytes back.
    url.setPath(QString::fromLatin1(encodeName(path).toPercentEncoding("/")), QUrl::StrictMode);
    return url;
}

ReadableFile::ReadableFile(const QString &path)
{
    const QByteArray bytes = encodeName(path);
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    m_fd = ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (m_fd < 0) {
        m_error = errno == ENOENT || errno == ENOTDIR ? LoadFailure::missing
                  : errno == EACCES || errno == EPERM ? LoadFailure::denied
                  : errno == ENOMEM                   ? LoadFailure::outOfMemory
                                                      : LoadFailure::damaged;
        return;
    }
    struct stat status {};
    // The check is made on the open descriptor, not on the path, so it describes the very file
    // that will be read.
    if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        m_error = LoadFailure::notRegularFile;
        ::close(m_fd);
        // Keeps isOpen() false and stops the destructor from closing the number again.
        m_fd = -1;
        return;
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
}

ReadableFile::~ReadableFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ReadableFile::moveInto(QFile &file)
{
    if (m_fd < 0 || !file.open(m_fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return false;
    // The QFile closes the descriptor from now on. When its open fails, ownership stays here and
    // the destructor closes it.
    m_fd = -1;
    return true;
}

bool openForReading(QFile &file, const QString &path)
{
    ReadableFile readable(path);
    return readable.moveInto(file);
}

} // namespace cartolo::files
