#pragma once

#include "document/Geometry.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace cartolo {

// One of the supported papers. The raw value (the case name) is what the
// preferences store; the case order is the order shown to the user.
class PaperFormat {
public:
    enum Case {
        a3plus, a3, a4, a5, photo13x18, photo10x15,
        letter, legal, tabloid, photo4x6in, photo5x7in, photo8x10in,
    };
    static constexpr size_t count = 12;

    constexpr PaperFormat(Case value = a3) : m_value(value) {}

    static const std::array<PaperFormat, count> &all();
    // No format for an unknown raw value.
    static std::optional<PaperFormat> fromRawValue(QStringView raw);
    // "a3plus, a3, …, photo8x10in": every raw value, for messages and help.
    static QString rawValueList();
    // The paper to start with when none was chosen: Letter where the locale's
    // paper (LC_PAPER) is 8.5 x 11 in, else A3.
    static PaperFormat localeDefault();

    constexpr Case value() const { return m_value; }
    QString rawValue() const;
    Size portraitSize() const;
    // Picker label, e.g. "A4 (21 × 29.7 cm)", "13 × 18 cm" or "US Letter (8.5 × 11 in)"; follows the locale.
    QString label() const;
    // Compact name for subtitles and job titles, e.g. "13×18" or "4×6 in".
    QString shortName() const;

    constexpr bool operator==(const PaperFormat &) const = default;

private:
    Case m_value;
};

// "A3+ (32.9 × 48.3 cm)": the title with the size in centimetres.
QString paperLabel(const QString &title, double widthMM, double heightMM);
// "US Letter (8.5 × 11 in)": the title with the size in inches.
QString inchPaperLabel(const QString &title, double widthIn, double heightIn);

// The persisted sheet settings.
struct SheetSettings {
    PaperFormat paper = PaperFormat::a3;
    bool landscape = false;
    bool borderless = false;
    std::optional<QString> printerName; // absent: the default printer

    bool operator==(const SheetSettings &) const = default;

    // The portrait size of the paper, its sides swapped for landscape.
    Size sheetSize() const { return landscape ? paper.portraitSize().transposed() : paper.portraitSize(); }
};

// A named item size of the "Fit Within" menu; width is the short side.
struct SizePreset {
    QString title;
    Size sizeMM;

    bool operator==(const SizePreset &) const = default;

    // The fourteen presets, built on first use with the locale of that moment.
    static const std::vector<SizePreset> &all();
};

} // namespace cartolo
