#pragma once

#include "PaperFormat.h"
#include "Units.h"

#include <memory>

class QSettings;

namespace cartolo {

// Every persisted preference, with the defaults that apply when a key is absent.
struct Preferences {
    SheetSettings settings;
    double gapMM = 0;
    bool cropMarks = false;
    bool allowRotation = true;
    bool anchorBottom = true;
    bool arrangeAllSheets = true;
    int itemsPerSheet = 0;
    std::optional<Units::Unit> units = std::nullopt; // absent: the locale's
    bool cropToCells = false; // Fill crops every item to its cell

    bool operator==(const Preferences &) const = default;
};

// Reads and writes Preferences in a QSettings store, by default the user's
// ("Cartolo"/"Cartolo"). Unknown or mistyped values read as the defaults.
class PreferenceStore {
public:
    PreferenceStore();                              // the user's store
    explicit PreferenceStore(const QString &iniPath); // a private store, for tests and tools
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore &) = delete;
    PreferenceStore &operator=(const PreferenceStore &) = delete;

    Preferences load() const;

    // Writes the four sheet settings; an absent printer removes the "printer" key.
    void saveSettings(const SheetSettings &settings);
    void saveGapMM(double gapMM);
    void saveCropMarks(bool on);
    void saveAllowRotation(bool on);
    void saveAnchorBottom(bool on);
    void saveArrangeAllSheets(bool on);
    void saveItemsPerSheet(int count);
    // An absent unit removes the "units" key: lengths follow the locale again.
    void saveUnits(std::optional<Units::Unit> unit);
    void saveCropToCells(bool on);

    QSettings &settings() { return *m_settings; }

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace cartolo
