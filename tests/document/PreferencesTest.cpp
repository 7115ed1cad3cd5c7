/*
 * Checks that preferences survive a round trip through an INI file and that absent or unusable
 * values load as defaults. Each test writes through a QSettings or a PreferenceStore, then loads
 * and compares whole Preferences values, so a change that leaks into another field also fails. A
 * writer is closed before a new store opens the same path.
 */
#include "document/Preferences.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cartolo;

class PreferencesTest : public ::testing::Test {
protected:
    // A new folder for each test, so no test sees keys another one saved.
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("prefs.ini")); }
};

TEST_F(PreferencesTest, AnEmptyStoreGivesTheDefaults)
{
    PreferenceStore store(path());
    const Preferences p = store.load();
    EXPECT_EQ(p, Preferences{});
    // Holds when LC_PAPER names no Letter locale; under en_US an empty store loads Letter.
    EXPECT_EQ(p.settings.paper, PaperFormat::a3);
    EXPECT_TRUE(p.allowRotation && p.anchorBottom && p.arrangeAllSheets);
    EXPECT_FALSE(p.cropMarks || p.settings.landscape || p.settings.borderless);
}

TEST_F(PreferencesTest, MistypedValuesFallBackToTheDefaults)
{
    struct Row { const char *key; QVariant value; Preferences expected; };
    Preferences rotationOff;
    rotationOff.allowRotation = false;
    Preferences gap3;
    gap3.gapMM = 3;
    Preferences gapHalf;
    gapHalf.gapMM = 2.5;
    Preferences letter;
    letter.settings.paper = PaperFormat::letter;
    Preferences inches;
    inches.units = Units::Unit::in;
    // Each row stores a single key, and the expected value differs from the defaults in at most
    // that field. The INI file keeps numbers and flags as text, so they must be converted back on
    // loading.
    const Row rows[] = {
        {"paper", QStringLiteral("b5"), {}},
        {"paper", QStringLiteral("letter"), letter},
        {"units", QStringLiteral("in"), inches},
        {"units", QStringLiteral("inch"), {}},
        {"gapMM", QStringLiteral("wide"), {}},
        {"gapMM", 3, gap3},
        {"gapMM", 2.5, gapHalf},
        {"allowRotation", QStringLiteral("maybe"), {}},
        {"allowRotation", false, rotationOff},
        {"itemsPerSheet", QStringLiteral("x"), {}},
    };
    for (const Row &r : rows) {
        {
            // The inner scope destroys this object and so writes the file before the store below
            // reads it. Clearing first removes the key of the previous row, since the rows share
            // one path.
            QSettings raw(path(), QSettings::IniFormat);
            raw.clear();
            raw.setValue(QString::fromLatin1(r.key), r.value);
        }
        PreferenceStore store(path());
        EXPECT_EQ(store.load(), r.expected) << r.key << " = " << r.value.toString().toStdString();
    }
}

TEST_F(PreferencesTest, SavedValuesReadBackAndClearingThePrinterRemovesTheKey)
{
    Preferences p;
    // The flags here and below are the opposite of their defaults, so one that isn't saved or
    // loaded shows up as a difference.
    p.settings = {PaperFormat::photo10x15, true, true, QStringLiteral("Photo")};
    p.gapMM = 1.5;
    p.cropMarks = true;
    p.allowRotation = false;
    p.anchorBottom = false;
    p.arrangeAllSheets = false;
    p.itemsPerSheet = 4;
    p.units = Units::Unit::in;
    {
        PreferenceStore store(path());
        store.saveSettings(p.settings);
        store.saveGapMM(p.gapMM);
        store.saveCropMarks(p.cropMarks);
        store.saveAllowRotation(p.allowRotation);
        store.saveAnchorBottom(p.anchorBottom);
        store.saveArrangeAllSheets(p.arrangeAllSheets);
        store.saveItemsPerSheet(p.itemsPerSheet);
        store.saveUnits(p.units);
    }
    PreferenceStore store(path());
    EXPECT_EQ(store.load(), p);
    p.settings.printerName.reset();
    store.saveSettings(p.settings);
    // The key itself must go: an empty name left in the file would not be the same as no printer.
    EXPECT_FALSE(store.settings().contains(QStringLiteral("printer")));
    EXPECT_EQ(store.load(), p);
    // Without a choice the unit follows the locale again.
    p.units.reset();
    store.saveUnits(p.units);
    EXPECT_FALSE(store.settings().contains(QStringLiteral("units")));
    EXPECT_EQ(store.load(), p);
}
