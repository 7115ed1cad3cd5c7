// Like TestMain.cpp, with a QApplication for the tests of widgets.
#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // This has to come before the application object, which loads its platform plugin when
    // constructed. A platform already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("CartoloTests"));
    QCoreApplication::setApplicationName(QStringLiteral("CartoloTests"));
    // A fixed locale keeps number and date formats independent of the machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
