// The window application exactly as `cartolo` starts it (journal_app) in a
// second process, with a desktop session of its own (private runtime,
// settings and state folders), driven by commands on its standard input.
#pragma once

#include "WindowFixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace cartolo::test {

class AppProcessTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QProcess app;

    void TearDown() override
    {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(10000);
        }
    }

    void start() { start(sessionEnvironment(dir)); }
    void start(const QProcessEnvironment &environment)
    {
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        app.start(QStringLiteral(JOURNAL_APP), {});
        ASSERT_TRUE(app.waitForStarted(20000));
    }

    // Sends one command and returns its answer line.
    QByteArray send(const QByteArray &command)
    {
        app.write(command + '\n');
        QByteArray line;
        (void)QTest::qWaitFor(
            [&] {
                if (app.canReadLine()) {
                    line = app.readLine().trimmed();
                    return true;
                }
                return app.state() == QProcess::NotRunning;
            },
            60000);
        EXPECT_FALSE(line.isEmpty()) << command.toStdString() << ": no answer";
        return line;
    }
    void ok(const QByteArray &command) { EXPECT_EQ(send(command), "ok") << command.toStdString(); }
};

} // namespace cartolo::test
