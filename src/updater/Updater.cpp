/*
 * Keeps an installed bundle up to date: it checks a server on a timer, downloads and verifies a
 * newer build, and later swaps it in. The object's phase drives everything and changes on its own
 * thread; a check runs on a worker that gets copies of its inputs and returns a CheckResult, which
 * finishCheck turns into the next phase. A ready phase stops further checks until replaceApp uses
 * the staged bundle. A file lock, held from first use until destruction, keeps two running copies
 * out of the same working folder.
 */
#include "updater/Updater.h"

#include "update-core/InfoPlist.h"
#include "update-core/UpdateSignature.h"
#include "update-core/VersionNumber.h"
#include "updater/HttpTransfer.h"
#include "updater/UpdateInstall.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QStandardPaths>
#include <QtConcurrent>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <limits>
#include <system_error>

Q_LOGGING_CATEGORY(lcUpdater, "app")

namespace cartolo {

namespace fs = std::filesystem;

namespace {

// The timer ticks every ten minutes, but a tick starts a check only after half an hour following a
// failure or six hours otherwise.
constexpr int firstCheckMs = 10 * 1000;
constexpr int tickMs = 600 * 1000;
constexpr qint64 retryAfterFailureSeconds = 1800;
constexpr qint64 repeatSeconds = 21600;

const QUrl defaultServer(QStringLiteral("https://cartolo.org/tools/cartolo"));

// CFBundleVersion as a signed decimal: optional sign, ASCII digits, 64 bits.
qint64 parseBuild(const std::string &text)
{
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return 0;
    std::uint64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // The negative range reaches one further: -9223372036854775808 is accepted, while the same
    // digits without the sign give 0.
    const std::uint64_t limit = std::uint64_t(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
    if (ec != std::errc() || end != digits.data() + digits.size() || magnitude > limit)
        return 0;
    // Negating while still unsigned avoids overflow for the lowest value, whose magnitude does not
    // fit in qint64.
    return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

// The running kernel's release, its leading major.minor.patch numbers.
VersionNumber::SystemVersion systemVersion()
{
    utsname name{};
    ::uname(&name);
    std::int64_t parts[3] = {0, 0, 0};
    const char *p = name.release;
    // Stops at the first character that is neither digit nor dot and leaves the remaining parts 0:
    // 6.8.0-45-generic gives 6, 8, 0 and 6.10-rc1 gives 6, 10, 0.
    for (int i = 0; i < 3 && *p >= '0' && *p <= '9'; ++i) {
        const auto [end, ec] = std::from_chars(p, p + std::char_traits<char>::length(p), parts[i]);
        p = end;
        if (ec != std::errc() || *p != '.')
            break;
        ++p;
    }
    return {parts[0], parts[1], parts[2]};
}

// Adds a component below the whole base path, so /tools/cartolo becomes
// /tools/cartolo/latest.json. Resolving a relative URL instead would replace the last segment.
QUrl appended(const QUrl &base, const QString &component)
{
    QUrl url = base;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + component);
    return url;
}

QString systemError(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

// A path for the user's eyes; bytes that are not UTF-8 show as U+FFFD.
QString shown(const fs::path &path) { return QString::fromUtf8(path.native()); }

} // namespace

// Everything the worker needs, copied, so that it reads no member of the Updater from another
// thread. The cancel flag is shared, since the destructor sets it while the worker polls it.
struct Updater::CheckInput {
    std::string manifestUrl;
    QUrl server;
    std::string userAgent;
    qint64 build = 0;
    std::optional<Bytes> publicKey;
    fs::path updateFolder;
    Environment env;
    std::shared_ptr<std::atomic_bool> cancel;
};

struct Updater::CheckResult {
    // Failure is the default, so a result that only gets a message is already a failed one.
    Phase::Kind kind = Phase::failed; // upToDate, ready or failed
    UpdateManifest manifest;
    fs::path staged;
    QString message;
};

Updater::Environment Updater::thisProcess()
{
    Environment env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const fs::path bin = exe.parent_path();
    // Only an executable in Contents/bin counts as bundled: /opt/Cartolo.app/Contents/bin/cartolo
    // gives /opt/Cartolo.app. Otherwise the path stays empty and cannotUpdate refuses.
    if (!ec && bin.filename() == "bin" && bin.parent_path().filename() == "Contents")
        env.bundlePath = bin.parent_path().parent_path();
    // The variable's bytes as they are: a folder whose name is not UTF-8 is still that folder.
    const fs::path xdg = qgetenv("XDG_DATA_HOME").toStdString();
    // A relative XDG_DATA_HOME is ignored. An unset HOME leaves a relative path here, which the
    // next test replaces with Qt's idea of the home folder.
    env.dataHome = xdg.is_absolute() ? xdg : fs::path(qgetenv("HOME").toStdString()) / ".local/share";
    if (!env.dataHome.is_absolute())
        env.dataHome = fs::path(QFile::encodeName(QDir::homePath()).toStdString()) / ".local/share";
    env.pid = ::getpid();
    return env;
}

Updater::Updater(QObject *parent) : Updater(thisProcess(), parent) {}

Updater::Updater(Environment environment, QObject *parent)
    : QObject(parent), m_env(std::move(environment)), m_timer(new QTimer(this))
{
    m_timer->setInterval(tickMs);
    connect(m_timer, &QTimer::timeout, this, &Updater::tick);
    // Version, build and key come from the installed bundle's own property list. If it can't be
    // read, the build keeps its initial value and the key stays unset, which rules out updates.
    if (!m_env.bundlePath.empty()) {
        const fs::path plist = m_env.bundlePath / "Contents/Info.plist";
        if (const auto strings = InfoPlist::readStrings(plist); strings) {
            if (const auto it = strings->find("CFBundleShortVersionString"); it != strings->end())
                m_version = QString::fromStdString(it->second);
            if (const auto it = strings->find("CFBundleVersion"); it != strings->end())
                m_build = parseBuild(it->second);
            if (const auto it = strings->find("CartoloUpdateKey"); it != strings->end()) {
                auto key = Base64::decode(it->second);
                // A key of any other length is dropped, and cannotUpdate then reports that there
                // is none.
                if (key && key->size() == UpdateSignature::publicKeySize)
                    m_publicKey = std::move(*key);
            }
        }
    }
}

Updater::~Updater()
{
    // A running check stops at its next chunk and owns nothing of ours.
    m_cancel->store(true);
    // The worker's download callback points to this object and its files lie under the lock, so it
    // must end before either goes.
    if (m_task)
        m_task->waitForFinished();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QUrl Updater::server() const
{
    if (qEnvironmentVariableIsSet("CARTOLO_SERVER")) {
        // An override that is malformed or has no scheme is passed over in favour of the default
        // server.
        const QUrl url(qEnvironmentVariable("CARTOLO_SERVER"), QUrl::StrictMode);
        if (url.isValid() && !url.isRelative())
            return url;
    }
    return defaultServer;
}

QString Updater::userAgent() const
{
    return QStringLiteral("Cartolo/%1 (Linux; build %2)").arg(m_version).arg(m_build);
}

std::optional<QString> Updater::cannotUpdate() const
{
    // A copy outside a bundle (a build tree, a distribution package) says so
    // first, whatever its key.
    if (m_env.bundlePath.empty() || m_env.bundlePath.extension() != ".app")
        return tr("This copy is not an installed app");
    if (!m_publicKey)
        return tr("This copy has no key to verify updates");
    // The swap changes entries in the folder that holds the bundle, so that folder must be
    // writable, not just the bundle. Making the path absolute first gives a bare name like
    // Cartolo.app a parent.
    const fs::path folder = fs::absolute(m_env.bundlePath).parent_path();
    if (::access(folder.c_str(), W_OK) != 0)
        return tr("Can't write to %1: update by hand").arg(shown(folder));
    return std::nullopt;
}

void Updater::setAlertPresenter(std::function<void(const QString &)> presenter)
{
    m_present = std::move(presenter);
}

void Updater::setPhase(Phase phase)
{
    // Listeners hear only of real changes; setting an equal phase again emits nothing.
    if (phase == m_phase)
        return;
    m_phase = std::move(phase);
    Q_EMIT phaseChanged();
}

// Another running copy that holds the lock is mid-update: its working folder
// is left alone and this copy does not check.
bool Updater::holdsLock()
{
    // The lock is kept once taken, so later calls return at once.
    if (m_lockFd >= 0)
        return true;
    const fs::path folder = m_env.dataHome / "Cartolo";
    std::error_code ec;
    fs::create_directories(folder, ec);
    const int fd = ::open((folder / "Update.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    // Without LOCK_NB this would block the interface until the other copy quits.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_lockFd = fd;
    return true;
}

void Updater::start()
{
    // Leftovers of an earlier run are cleared only under the lock, since the folder may otherwise
    // be in use by another copy. This comes before the first check, which fills the folder again.
    if (holdsLock())
        UpdateInstall::removeTree(m_env.dataHome / "Cartolo/Update");
    if (cannotUpdate())
        return;
    QTimer::singleShot(firstCheckMs, this, &Updater::check);
    m_timer->start();
    // The flag keeps a second call of start from connecting the signal twice. If the bus is
    // unreachable it stays false and the timer alone triggers checks.
    if (m_env.wakeChecks && !m_wakeObserved) {
        QDBusConnection bus = QDBusConnection::systemBus();
        m_wakeObserved = bus.isConnected()
            && bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                           QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                           SLOT(onPrepareForSleep(bool)));
    }
}

void Updater::onPrepareForSleep(bool sleeping)
{
    // The login service sends true before sleep and false on waking. Going through tick means that
    // a short nap causes no extra request.
    if (!sleeping)
        tick();
}

void Updater::tick()
{
    // After a failure at 12:00 the ticks before 12:30 do nothing and the first one from then on
    // checks again. With no earlier check, a tick checks at once.
    const qint64 interval = m_phase.kind == Phase::failed ? retryAfterFailureSeconds : repeatSeconds;
    if (!m_lastCheck || m_lastCheck->secsTo(QDateTime::currentDateTimeUtc()) >= interval)
        check();
}

void Updater::check()
{
    // One check runs at a time, and a staged or installed update is not overwritten by a newer
    // download.
    if (m_task || cannotUpdate() || m_phase.kind == Phase::ready || m_phase.kind == Phase::installing)
        return;
    if (!holdsLock()) {
        CheckResult busy;
        busy.message = tr("Another copy of Cartolo is updating itself");
        // No task exists yet, but the same path is used so that the failure sets the check time
        // and answers a waiting user.
        finishCheck(busy);
        return;
    }
    setPhase({Phase::checking, std::nullopt, {}});

    CheckInput input;
    const QUrl base = server();
    input.manifestUrl = appended(base, QStringLiteral("latest.json")).toString().toStdString();
    input.server = base;
    input.userAgent = userAgent().toStdString();
    input.build = m_build;
    input.publicKey = m_publicKey;
    input.updateFolder = m_env.dataHome / "Cartolo/Update";
    input.env = m_env;
    input.cancel = m_cancel;

    m_task = new QFutureWatcher<CheckResult>(this);
    // Connected before the future is set, so that a check that ends quickly is not missed.
    connect(m_task, &QFutureWatcherBase::finished, this, [this] { finishCheck(m_task->result()); });
    // Called on the worker thread. The queued call carries a copy of the manifest over to this
    // object's thread, where phases may change.
    const auto downloading = [this](UpdateManifest manifest) {
        QMetaObject::invokeMethod(
            this, [this, manifest] { setPhase({Phase::downloading, manifest, {}}); }, Qt::QueuedConnection);
    };
    m_task->setFuture(QtConcurrent::run([input, downloading] { return checkAndDownload(input, downloading); }));
}

void Updater::finishCheck(const CheckResult &result)
{
    switch (result.kind) {
    case Phase::upToDate: setPhase({Phase::upToDate, std::nullopt, {}}); break;
    case Phase::ready:
        m_staged = result.staged;
        setPhase({Phase::ready, result.manifest, {}});
        break;
    default: setPhase({Phase::failed, std::nullopt, result.message}); break;
    }
    m_lastCheck = QDateTime::currentDateTimeUtc();
    Q_EMIT lastCheckChanged();
    // Released before reportResult, whose message box may run its own event loop. Deletion is
    // deferred because this can run inside the watcher's own signal.
    if (m_task) {
        m_task->deleteLater();
        m_task = nullptr;
    }
    reportResult();
}

// Runs on the worker thread and works only from its arguments. Each step rests on the one before:
// manifest, signature, system version, download, size, hash, then the unpacked bundle. The first
// failure ends the check with a message for the user, and details go to the log.
Updater::CheckResult Updater::checkAndDownload(const CheckInput &in, const std::function<void(UpdateManifest)> &downloading)
{
    const auto failed = [](const QString &message) {
        qCWarning(lcUpdater) << "update:" << message;
        CheckResult r;
        r.message = message;
        return r;
    };
    const auto log = [](const std::string &detail) { qCWarning(lcUpdater) << "update:" << detail.c_str(); };

    // The manifest.
    std::string body;
    HttpTransfer::Options options;
    options.userAgent = in.userAgent;
    options.connectTimeoutSeconds = in.env.connectTimeoutSeconds;
    options.totalTimeoutSeconds = in.env.manifestTimeoutSeconds;
    // Equal to the total bound, so a slow manifest is cut off by the whole time allowed and not
    // earlier for its speed.
    options.lowSpeedSeconds = in.env.manifestTimeoutSeconds;
    options.maxBytes = in.env.maxManifestBytes;
    options.cancel = in.cancel.get();
    const auto answer = HttpTransfer::get(in.manifestUrl, options, [&](const char *data, size_t n) {
        body.append(data, n);
        return true;
    });
    // An oversized answer goes on to the status tests, so that a 404 with a long error page still
    // counts as a 404.
    if (!answer.transferred && !answer.tooLarge)
        return failed(tr("The update server isn't responding: %1").arg(QString::fromStdString(answer.error)));
    // No manifest on the server means that nothing is on offer, not that the check failed.
    if (answer.status == 404) {
        CheckResult r;
        r.kind = Phase::upToDate;
        return r;
    }
    if (answer.status != 200)
        return failed(tr("The update server returned an error"));
    const auto decoded = answer.tooLarge ? Result<UpdateManifest>::failure("larger than the limit")
                                         : UpdateManifest::fromJson(body);
    if (!decoded) {
        log("the manifest: " + decoded.error());
        return failed(tr("The update server sent an invalid response"));
    }
    const UpdateManifest &m = *decoded;
    // An equal or lower build ends the check before its signature matters, as nothing from it will
    // be installed.
    if (m.build <= in.build) {
        CheckResult r;
        r.kind = Phase::upToDate;
        return r;
    }
    const QString version = QString::fromStdString(m.version);
    if (!in.publicKey || !UpdateSignature::verify(m, *in.publicKey))
        return failed(tr("Version %1 on the server isn't signed with the Cartolo key: not installing it").arg(version));
    // The minimum is part of the signed message, so it is consulted only after the signature
    // holds.
    if (!VersionNumber::systemSatisfies(m.minimumSystem, systemVersion()))
        return failed(tr("Version %1 requires Linux %2").arg(version, QString::fromStdString(m.minimumSystem)));
    downloading(m);

    // The archive, never longer than the signed size, into a private folder.
    const QString mismatch = tr("The downloaded update doesn't match the signed one: discarding it");
    std::error_code ec;
    fs::create_directories(in.updateFolder, ec);
    ::chmod(in.updateFolder.c_str(), 0700);
    // In the same folder tree as the release folder, so that the later rename stays within one
    // file system. The string is mutable because mkstemp writes the chosen name into it.
    std::string temporary = (in.updateFolder / ".download-XXXXXX").string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return failed(tr("Couldn't download the update: %1").arg(systemError(errno)));
    // Closes and deletes the temporary file on each return below. After the rename the old name no
    // longer exists, so the unlink leaves the archive alone.
    struct Cleanup {
        int fd;
        std::string path;
        ~Cleanup()
        {
            ::close(fd);
            ::unlink(path.c_str());
        }
    } cleanup{fd, temporary};

    HttpTransfer::Options download;
    download.connectTimeoutSeconds = in.env.connectTimeoutSeconds;
    download.lowSpeedSeconds = in.env.stallSeconds;
    // A negative size becomes 0 here, so onData accepts no body, and the size comparison below
    // rejects it in any case.
    download.maxBytes = std::max<std::int64_t>(m.size, 0);
    download.cancel = in.cancel.get();
    const std::string archiveUrl =
        appended(in.server, QStringLiteral("Cartolo-%1.zip").arg(m.build)).toString().toStdString();
    const auto got = HttpTransfer::get(archiveUrl, download, [fd](const char *data, size_t n) {
        // A write may take only part of the data, so the rest is offered again; returning false on
        // an error, such as a full disk, aborts the transfer.
        while (n > 0) {
            const ssize_t w = ::write(fd, data, n);
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return false;
            data += w;
            n -= size_t(w);
        }
        return true;
    });
    if (got.tooLarge && got.status == 200)
        return failed(mismatch);
    if (!got.transferred && !got.tooLarge)
        return failed(tr("Couldn't download the update: %1").arg(QString::fromStdString(got.error)));
    if (got.status != 200)
        return failed(tr("The server didn't provide the update"));
    struct stat st;
    // Catches a body that is complete but short: with 5000 bytes signed, 4999 fail here, while
    // 5001 were already stopped as too large.
    if (::fstat(fd, &st) != 0 || st.st_size != m.size)
        return failed(mismatch);
    const auto digest = UpdateSignature::sha256(temporary);
    if (!digest)
        return failed(QString::fromStdString(digest.error()));
    if (*digest != m.sha256)
        return failed(mismatch);

    const fs::path release = in.updateFolder / std::to_string(m.build);
    // A failed attempt at the same build leaves its folder behind, and mkdir would then fail
    // because it exists.
    UpdateInstall::removeTree(release);
    if (::mkdir(release.c_str(), 0700) != 0)
        return failed(shown(release) + QStringLiteral(": ") + systemError(errno));
    const fs::path zip = release / "Cartolo.zip";
    if (::rename(temporary.c_str(), zip.c_str()) != 0)
        return failed(shown(zip) + QStringLiteral(": ") + systemError(errno));

    const fs::path app = release / "Cartolo.app";
    // The key is the running copy's own and is known to be present, since the signature test above
    // requires it.
    const auto prepared = UpdateInstall::prepare(zip, release, app, m.build, *in.publicKey, in.env.unpackLimits);
    switch (prepared.fault) {
    case UpdateInstall::Fault::none: break;
    case UpdateInstall::Fault::extract: log(prepared.detail); return failed(tr("Couldn't extract the update"));
    case UpdateInstall::Fault::wrongBuild:
        log(prepared.detail);
        return failed(tr("The update doesn't contain Cartolo build %1").arg(m.build));
    case UpdateInstall::Fault::badSeal:
        log(prepared.detail);
        return failed(tr("The app in the update is damaged (invalid code signature)"));
    }
    CheckResult r;
    r.kind = Phase::ready;
    r.manifest = m;
    r.staged = app;
    return r;
}

void Updater::checkForUpdates()
{
    if (const auto why = cannotUpdate()) {
        show(*why);
        return;
    }
    // Set before the branch, so if a check is already running, check returns at once and that
    // run's finishCheck gives the answer.
    m_reportsResult = true;
    if (m_phase.kind == Phase::ready)
        reportResult();
    else
        check();
}

void Updater::reportResult()
{
    if (!m_reportsResult)
        return;
    // Cleared before anything is shown, because the message box runs an event loop in which
    // another check could finish and report again.
    m_reportsResult = false;
    switch (m_phase.kind) {
    case Phase::ready:
        show(tr("Cartolo %1 is ready and will install when you quit.").arg(QString::fromStdString(m_phase.manifest->version)));
        break;
    case Phase::failed: show(m_phase.message); break;
    case Phase::upToDate: show(tr("Cartolo %1 is up to date.").arg(m_version)); break;
    default: break;
    }
}

void Updater::show(const QString &text)
{
    if (m_present) {
        m_present(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, tr("Software Update"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

// Puts the staged bundle in place of the installed one and returns true only if that happened.
// Outside the ready phase it changes nothing.
bool Updater::replaceApp()
{
    if (m_phase.kind != Phase::ready || m_staged.empty())
        return false;
    // Asked again because the folder may have lost its write permission since the check.
    if (const auto why = cannotUpdate()) {
        setPhase({Phase::failed, std::nullopt, *why});
        return false;
    }
    const auto swapped = UpdateInstall::swap(m_staged, m_env.bundlePath);
    if (!swapped) {
        setPhase({Phase::failed, std::nullopt,
                  tr("Couldn't replace %1: %2").arg(shown(m_env.bundlePath), QString::fromStdString(swapped.error()))});
        return false;
    }
    // This phase keeps further checks from starting while the old process still runs.
    setPhase({Phase::installing, m_phase.manifest, {}});
    return true;
}

void Updater::installAndRestart()
{
    if (!replaceApp())
        return;
    // The bundle path already holds the new copy, so this tests and later runs the new executable.
    // The helper waits for this very process, which therefore has to quit afterwards.
    const auto started = UpdateInstall::startAfterExit(
        pid_t(m_env.pid), m_env.bundlePath / "Contents/bin/cartolo", m_env.restartWaitSeconds);
    // The swap is not undone: the new version is installed and only the automatic restart is lost,
    // so the app stays open and says so.
    if (!started) {
        setPhase({Phase::failed, std::nullopt,
                  tr("Update installed: reopen Cartolo by hand (%1)").arg(QString::fromStdString(started.error()))});
        return;
    }
    QCoreApplication::quit();
}

} // namespace cartolo
