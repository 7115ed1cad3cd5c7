/*
 * Loads the preferences from a QSettings store and writes them back one group or value at a time.
 * Each key is spelled out both in load() and in its save method, and the two must agree or the
 * value is lost on the next load. For the printer and the unit, "no choice" is expressed by the
 * key's absence, so their save methods remove it. Nothing here applies a value: load() only
 * returns the struct.
 */
#include "Preferences.h"

#include <QSettings>

namespace cartolo {

namespace {

// Untyped reading: the stored value counts only when it is a number. The INI
// backend stores everything as text, so a number is text that parses whole.
double readNumber(const QSettings &s, const QString &key, double fallback)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return fallback;
    bool ok = false;
    double d = 0;
    if (v.typeId() == QMetaType::QString)
        d = v.toString().trimmed().toDouble(&ok);
    else if (v.canConvert<double>())
        d = v.toDouble(&ok);
    return ok ? d : fallback;
}

// Untyped reading: the stored value counts only when it is a boolean.
bool readBool(const QSettings &s, const QString &key, bool fallback)
{
    const QVariant v = s.value(key);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // The INI backend hands a stored boolean back as text. Other spellings, such as "1" or "yes",
    // give the fallback.
    if (v.typeId() == QMetaType::QString) {
        const QString text = v.toString().trimmed().toLower();
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
    }
    return fallback;
}

} // namespace

PreferenceStore::PreferenceStore()
    : m_settings(std::make_unique<QSettings>(QStringLiteral("Cartolo"), QStringLiteral("Cartolo")))
{
}

PreferenceStore::PreferenceStore(const QString &iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

// Defined here because the header only forward-declares QSettings, and unique_ptr needs the
// complete type to delete it. Destroying the QSettings also writes out changes still pending.
PreferenceStore::~PreferenceStore() = default;

Preferences PreferenceStore::load() const
{
    const QSettings &s = *m_settings;
    Preferences p;
    // An absent key reads as an empty string, which matches no raw value, so it takes the locale's
    // paper just as an unknown name does.
    p.settings.paper =
        PaperFormat::fromRawValue(s.value(QStringLiteral("paper")).toString()).value_or(PaperFormat::localeDefault());
    // toBool() gives false for an absent key, which is the default of this setting. Those that
    // default to true go through readBool(), since toBool() could not tell absent from false.
    p.settings.landscape = s.value(QStringLiteral("landscape")).toBool();
    p.settings.borderless = s.value(QStringLiteral("borderless")).toBool();
    if (s.contains(QStringLiteral("printer")))
        p.settings.printerName = s.value(QStringLiteral("printer")).toString();
    p.gapMM = readNumber(s, QStringLiteral("gapMM"), 0);
    p.cropMarks = s.value(QStringLiteral("cropMarks")).toBool();
    p.allowRotation = readBool(s, QStringLiteral("allowRotation"), true);
    p.anchorBottom = readBool(s, QStringLiteral("anchorBottom"), true);
    p.arrangeAllSheets = readBool(s, QStringLiteral("arrangeAllSheets"), true);
    // An absent key or text that is no integer gives 0, the default.
    p.itemsPerSheet = s.value(QStringLiteral("itemsPerSheet")).toInt();
    // Stays empty for an absent or unknown unit. Units::current() follows it only once it is
    // passed to Units::setChoice().
    p.units = Units::fromRawValue(s.value(QStringLiteral("units")).toString());
    p.cropToCells = readBool(s, QStringLiteral("cropToCells"), false);
    return p;
}

void PreferenceStore::saveSettings(const SheetSettings &settings)
{
    QSettings &s = *m_settings;
    s.setValue(QStringLiteral("paper"), settings.paper.rawValue());
    s.setValue(QStringLiteral("landscape"), settings.landscape);
    s.setValue(QStringLiteral("borderless"), settings.borderless);
    if (settings.printerName)
        s.setValue(QStringLiteral("printer"), *settings.printerName);
    else
        s.remove(QStringLiteral("printer"));
}

void PreferenceStore::saveGapMM(double gapMM) { m_settings->setValue(QStringLiteral("gapMM"), gapMM); }
void PreferenceStore::saveCropMarks(bool on) { m_settings->setValue(QStringLiteral("cropMarks"), on); }
void PreferenceStore::saveAllowRotation(bool on) { m_settings->setValue(QStringLiteral("allowRotation"), on); }
void PreferenceStore::saveAnchorBottom(bool on) { m_settings->setValue(QStringLiteral("anchorBottom"), on); }
void PreferenceStore::saveArrangeAllSheets(bool on) { m_settings->setValue(QStringLiteral("arrangeAllSheets"), on); }
void PreferenceStore::saveItemsPerSheet(int count) { m_settings->setValue(QStringLiteral("itemsPerSheet"), count); }
void PreferenceStore::saveCropToCells(bool on) { m_settings->setValue(QStringLiteral("cropToCells"), on); }

void PreferenceStore::saveUnits(std::optional<Units::Unit> unit)
{
    if (unit)
        m_settings->setValue(QStringLiteral("units"), Units::rawValue(*unit));
    else
        m_settings->remove(QStringLiteral("units"));
}

} // namespace cartolo
