#pragma once

#include "update-core/BundleArchive.h"
#include "update-core/Bytes.h"
#include "update-core/UpdateManifest.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace cartolo {

// Keeps an installed Cartolo.app current: checks the update server after
// start, every six hours and on wake, accepts only releases whose manifest is
// signed with the key in the running bundle's Info.plist, downloads and
// prepares them off the GUI thread, and installs on quit or on "Restart Now".
// One per process, used from the GUI thread only. Automatic checks are
// silent; a check the user started ends with an alert.
class Updater : public QObject {
    Q_OBJECT

public:
    struct Phase {
        enum Kind { idle, checking, upToDate, downloading, ready, installing, failed };
        Kind kind = idle;
        std::optional<UpdateManifest> manifest; // downloading, ready, installing
        QString message;                         // failed

        bool operator==(const Phase &) const = default;
    };

    // Where this copy lives and how patient it is. The defaults describe the
    // running process; tests point them elsewhere and shorten the waits.
    struct Environment {
        // Paths as the system has them, bytes that need not be UTF-8.
        std::filesystem::path bundlePath; // the running Cartolo.app; empty when this copy is not in one
        std::filesystem::path dataHome;   // the XDG data home; the working folder is Cartolo/Update in it
        qint64 pid = 0;       // the process the restart helper waits for
        int manifestTimeoutSeconds = 20;
        int connectTimeoutSeconds = 20;
        int stallSeconds = 30;  // a download slower than 1 KiB/s for this long is abandoned
        int restartWaitSeconds = 600;
        qint64 maxManifestBytes = 64 * 1024;
        BundleArchive::Limits unpackLimits;
        bool wakeChecks = true; // follow logind's PrepareForSleep on the system bus
    };
    static Environment thisProcess();

    explicit Updater(QObject *parent = nullptr);
    explicit Updater(Environment environment, QObject *parent = nullptr);
    ~Updater() override;

    const Phase &phase() const { return m_phase; }
    std::optional<QDateTime> lastCheck() const { return m_lastCheck; }
    std::filesystem::path stagedPath() const { return m_staged; }
    QString version() const { return m_version; }
    qint64 build() const { return m_build; }
    QUrl server() const;
    QString userAgent() const;

    // Why this copy cannot update itself, or nothing.
    std::optional<QString> cannotUpdate() const;

    // Clears the working folder and schedules the automatic checks.
    void start();
    // One check, unless one runs, this copy cannot update, or an update is
    // ready or installed.
    void check();
    // "Check for Updates…": a check whose outcome is shown.
    void checkForUpdates();
    // Installs a ready update in place of the bundle; false when nothing was
    // ready or the swap failed (then phase says why).
    bool replaceApp();
    // Installs, starts the new copy once this process has exited, and quits.
    void installAndRestart();

    // How alerts are shown; by default a modal message box "Software Update".
    void setAlertPresenter(std::function<void(const QString &)> presenter);

Q_SIGNALS:
    void phaseChanged();
    void lastCheckChanged();

private Q_SLOTS:
    void onPrepareForSleep(bool sleeping);

private:
    struct CheckResult;
    struct CheckInput;

    void setPhase(Phase phase);
    void tick();
    void reportResult();
    void show(const QString &text);
    void finishCheck(const CheckResult &result);
    bool holdsLock();
    static CheckResult checkAndDownload(const CheckInput &input, const std::function<void(UpdateManifest)> &downloading);

    Environment m_env;
    QString m_version = QStringLiteral("?");
    qint64 m_build = 0;
    std::optional<Bytes> m_publicKey;

    Phase m_phase;
    std::optional<QDateTime> m_lastCheck;
    QTimer *m_timer = nullptr;
    std::filesystem::path m_staged;
    QFutureWatcher<CheckResult> *m_task = nullptr;
    bool m_wakeObserved = false;
    bool m_reportsResult = false;
    std::shared_ptr<std::atomic_bool> m_cancel = std::make_shared<std::atomic_bool>(false);
    int m_lockFd = -1;
    std::function<void(const QString &)> m_present;
};

} // namespace cartolo
