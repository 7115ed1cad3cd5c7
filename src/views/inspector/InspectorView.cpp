/*
 * Builds a scrolling form of three sections above a fixed print bar and keeps it in step with the
 * layout model. Data runs in a loop: a user's action calls a setter or operation of the model, the
 * model's change signals run the refresh methods, and these load its values back into the
 * controls. The build methods have to run before the first applyPalette() or refresh, which use
 * the widgets without testing for null. While building, buttons with icons are entered in m_icons,
 * and applyPalette() later draws the icons from that list. Mapping between a control's index and a
 * model value is done twice, in the handler and in the refresh, and both sides must agree.
 */
#include "InspectorView.h"

#include "document/PaperFormat.h"
#include "document/Units.h"
#include "model/LayoutModel.h"
#include "views/inspector/InspectorTexts.h"
#include "views/inspector/InspectorWidgets.h"
#include "views/inspector/NumberField.h"
#include "views/inspector/SegmentedPicker.h"
#include "views/style/PanelPalette.h"
#include "views/style/ThemeIcons.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

// The panels' icons join the window's under :/icons; a static library's
// resources are linked only when initialised by name.
static void initPanelIcons() { Q_INIT_RESOURCE(panels); }

namespace cartolo {

namespace {

// Gives the platform's own spelling of a key combination: Ctrl+L on Linux and Windows, the Command
// symbol with L on macOS, where Qt::CTRL stands for Command.
QString nativeShortcut(QKeyCombination keys) { return QKeySequence(keys).toString(QKeySequence::NativeText); }

// The three sections share this form so that their spacing and label alignment match. Fields whose
// size policy is fixed keep their size hint, the others stretch to the column, and a label stays
// beside its field however narrow the panel gets.
QFormLayout *makeForm(QWidget *parent)
{
    auto *form = new QFormLayout(parent);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(8);
    return form;
}

QComboBox *makeCombo(const QString &name, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setAccessibleName(name);
    // Long printer names must not widen the whole column.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The size hint is worked out from these 8 characters and not from the entries; the form's
    // growth policy then stretches the box to the width the column has.
    combo->setMinimumContentsLength(8);
    return combo;
}

// Scales the size in points, so 10 pt at 0.85 gives 8.5 pt. The base must have a point size:
// pointSizeF() is -1 for a font set in pixels. The weight is set either way, so a bold base comes
// back regular unless bold is asked for.
QFont scaledFont(const QFont &base, double factor, bool bold = false)
{
    QFont f = base;
    f.setPointSizeF(base.pointSizeF() * factor);
    f.setBold(bold);
    return f;
}

// Stops at the first sheet that holds an item; false when there are no sheets.
bool anySheetHasItems(const LayoutModel &model)
{
    const auto &sheets = model.sheets();
    return std::any_of(sheets.begin(), sheets.end(), [](const Sheet &s) { return !s.items.empty(); });
}

} // namespace

InspectorView::InspectorView(LayoutModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    // A static local is initialised once per process, so the resources are registered by the first
    // inspector and not again by later ones. It has to come before applyPalette(), which asks for
    // the icons.
    static const bool iconsLoaded = (initPanelIcons(), true);
    Q_UNUSED(iconsLoaded);
    setAccessibleName(tr("Inspector"));
    // Made without a parent: setWidget() below hands it to the scroll area, which then owns it and
    // the sections in it.
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(14);
    column->addWidget(buildSheetSection());
    column->addWidget(buildSelectionSection());
    column->addWidget(buildLayoutSection());
    // Takes the spare height of a tall window, so the sections stay together at the top.
    column->addStretch(1);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("inspectorScroll"));
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A click on a control that takes no focus goes up to its parents: the
    // scroll area must not take it either, or the canvas loses its keys.
    scroll->setFocusPolicy(Qt::NoFocus);
    // The form scrolls up and down only: the column keeps room for the form
    // and the vertical scroll bar beside it.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Measured here, before the first refresh hides any row, so the width also has room for rows
    // that appear later. With a form of 240 and a scroll bar of 14 the column is at least 254
    // wide; any narrower and, with no horizontal bar, the right edge of the fields could not be
    // reached.
    scroll->setMinimumWidth(content->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(scroll, 1);
    // The bar sits outside the scroll area and so stays in view. It is built before the loops
    // below because they need its button: the first sets its focus policy, and the tab chain ends
    // at it.
    outer->addWidget(buildPrintBar());

    // Buttons, boxes and menus act on a click without taking the keyboard from
    // the canvas, as the canvas's arrows, Delete and Esc must keep working;
    // Tab still reaches them. Text fields keep the focus a click gives them.
    for (QWidget *w : findChildren<QWidget *>()) {
        // The strong and wheel policies both contain the ClickFocus bit and become TabFocus, while
        // a control that has TabFocus or none is left as it is. The search sees just the widgets
        // that exist now; a button added afterwards must set its own policy.
        if ((qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w)) && (w->focusPolicy() & Qt::ClickFocus))
            w->setFocusPolicy(Qt::TabFocus);
    }

    // Finds the item fields too, although they are created without a parent: adding them to the
    // form has made them children of the selection box.
    for (NumberField *field : findChildren<NumberField *>())
        connect(field, &NumberField::committedByReturn, this, &InspectorView::fieldCommitted);

    // Tab order follows the form top to bottom, then Print.
    const QList<QWidget *> chain = content->findChildren<QWidget *>();
    // The last widget accepted so far. Linking neighbours in pairs orders the whole chain: a, b, c
    // gives a before b, then b before c, and after the loop c before Print.
    QWidget *previous = nullptr;
    for (QWidget *w : chain) {
        // Leaves out what Tab should not stop at: widgets without tab focus, widgets that pass the
        // focus to a proxy, and the contents of popups, which are windows of their own.
        // setTabOrder() needs both widgets in the same window.
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || w->window() != content->window())
            continue;
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    if (previous)
        setTabOrder(previous, m_print);

    // From here each model signal is tied to the sections that show its value. A new value shown
    // in the panel needs its signal in one of these lists, or the control goes stale.
    connect(&m_model, &LayoutModel::settingsChanged, this, &InspectorView::refreshSheet);
    connect(&m_model, &LayoutModel::printersChanged, this, &InspectorView::refreshSheet);
    // The setup supplies the printable area, which the sheet section describes and the selection's
    // outside warning is tested against, so both are refreshed.
    connect(&m_model, &LayoutModel::setupChanged, this, [this] {
        refreshSheet();
        refreshSelection();
    });
    // Lengths appear in all three sections: the printable area, the item's position and size, and
    // the spacing.
    connect(&m_model, &LayoutModel::unitsChanged, this, [this] {
        refreshSheet();
        refreshSelection();
        refreshLayout();
    });
    // The loop over a braced list compiles only if the signals have the same pointer type, so one
    // with other parameters needs its own connect.
    for (auto signal : {&LayoutModel::sheetsChanged, &LayoutModel::selectionChanged,
                        &LayoutModel::currentSheetIndexChanged})
        connect(&m_model, signal, this, &InspectorView::refreshSelection);
    // sheetsChanged is in both lists: an edit can change the selected item's numbers as well as
    // the sheet count and whether there is anything to arrange or print.
    for (auto signal : {&LayoutModel::sheetsChanged, &LayoutModel::gapMMChanged, &LayoutModel::allowRotationChanged,
                        &LayoutModel::cropMarksChanged, &LayoutModel::anchorBottomChanged,
                        &LayoutModel::itemsPerSheetChanged, &LayoutModel::arrangeAllSheetsChanged,
                        &LayoutModel::cropToCellsChanged})
        connect(&m_model, signal, this, &InspectorView::refreshLayout);

    // The connections report later changes only, so the colours and first values are loaded by
    // hand, now that the widgets exist.
    applyPalette();
    refreshSheet();
    refreshSelection();
    refreshLayout();
}

// Closing the window takes the focus from a field being edited, which must not
// commit into a view that is half gone.
InspectorView::~InspectorView()
{
    // The fields still exist while this body runs; they are deleted afterwards by the base
    // destructor, when this class's members are gone. Their getters and setters hold this view's
    // pointer, so a line edit must not announce the end of an edit from then on.
    for (NumberField *field : findChildren<NumberField *>())
        field->lineEdit()->blockSignals(true);
}

// ---- Sheet ----

QWidget *InspectorView::buildSheetSection()
{
    auto *box = new QGroupBox(tr("Sheet"));
    box->setObjectName(QStringLiteral("sheetSection"));
    m_sheetForm = makeForm(box);

    m_paper = makeCombo(tr("Paper Size"), box);
    m_paper->setObjectName(QStringLiteral("paperPicker"));
    // An entry's position is its position in PaperFormat::all(). The handler below indexes that
    // list with it and refreshSheet() selects by paper.value(), so the list must stay ordered by
    // that value.
    for (const PaperFormat &format : PaperFormat::all())
        m_paper->addItem(format.label(), format.rawValue());
    // activated is sent for a user's choice, not for setCurrentIndex(), so refreshSheet() does not
    // set off this handler. As in the handlers below, the settings are copied, one member is
    // changed and the whole is written back, which leaves the other settings as they were.
    connect(m_paper, &QComboBox::activated, this, [this](int index) {
        SheetSettings s = m_model.settings();
        s.paper = PaperFormat::all()[size_t(index)];
        m_model.setSettings(s);
    });
    m_sheetForm->addRow(tr("Paper Size"), m_paper);

    m_orientation = new SegmentedPicker(tr("Orientation"), {tr("Portrait"), tr("Landscape")}, box);
    m_orientation->setObjectName(QStringLiteral("orientationPicker"));
    connect(m_orientation, &SegmentedPicker::picked, this, [this](int index) {
        SheetSettings s = m_model.settings();
        // Index 1 is the second label given above, Landscape; refreshSheet() uses the same mapping
        // in reverse.
        s.landscape = index == 1;
        m_model.setSettings(s);
    });
    m_sheetForm->addRow(tr("Orientation"), m_orientation);

    m_borderless = new QCheckBox(tr("Borderless"), box);
    m_borderless->setObjectName(QStringLiteral("borderlessToggle"));
    // clicked, unlike toggled, is not sent by setChecked(), so a refresh cannot write back to the
    // model.
    connect(m_borderless, &QCheckBox::clicked, this, [this](bool on) {
        SheetSettings s = m_model.settings();
        s.borderless = on;
        m_model.setSettings(s);
    });
    m_sheetForm->addRow(QString(), m_borderless);

    m_printer = makeCombo(tr("Printer"), box);
    m_printer->setObjectName(QStringLiteral("printerPicker"));
    connect(m_printer, &QComboBox::activated, this, [this](int index) {
        SheetSettings s = m_model.settings();
        // The name is read from the entry's data, not from a printer list, because the box is
        // refilled on each refresh and its own entries are what the user picked from.
        s.printerName = m_printer->itemData(index).toString();
        m_model.setSettings(s);
    });
    m_sheetForm->addRow(tr("Printer"), m_printer);

    m_units = new SegmentedPicker(tr("Units"), {tr("mm"), tr("in")}, box);
    m_units->setObjectName(QStringLiteral("unitsPicker"));
    m_units->setToolTip(tr("The unit of every length: millimetres or inches"));
    m_units->button(0)->setAccessibleName(tr("Millimetres"));
    m_units->button(1)->setAccessibleName(tr("Inches"));
    connect(m_units, &SegmentedPicker::picked, this,
            [this](int index) { m_model.setUnits(index == 1 ? Units::Unit::in : Units::Unit::mm); });
    m_sheetForm->addRow(tr("Units"), m_units);

    // Added to the form without a label, so the status and the printable area take both columns
    // and have the full width for wrapped text.
    auto *status = new QWidget(box);
    auto *statusColumn = new QVBoxLayout(status);
    statusColumn->setContentsMargins(0, 2, 0, 0);
    statusColumn->setSpacing(6);
    m_paperStatus = new StatusLine(status);
    m_paperStatus->setObjectName(QStringLiteral("paperStatus"));
    m_printable = new QLabel(status);
    m_printable->setObjectName(QStringLiteral("printableDescription"));
    m_printable->setWordWrap(true);
    statusColumn->addWidget(m_paperStatus);
    statusColumn->addWidget(m_printable);
    m_sheetForm->addRow(status);
    return box;
}

// Loads the sheet section from two sources: the settings, which hold what the user chose, and the
// setup, which holds what the printing side made of it. The printer and printable area shown come
// from the setup.
void InspectorView::refreshSheet()
{
    const SheetSettings &settings = m_model.settings();
    const PrintSetup &setup = m_model.setup();
    m_paper->setCurrentIndex(int(settings.paper.value()));
    m_orientation->setCurrent(settings.landscape ? 1 : 0);
    m_borderless->setChecked(settings.borderless);
    m_units->setCurrent(m_model.units() == Units::Unit::in ? 1 : 0);

    // Asked again each time: printers come and go while the app runs.
    const PrinterList printers = m_model.printers();
    // The list is rebuilt, which loses the current entry, so the selection has to be set again
    // below.
    m_printer->clear();
    for (const QString &name : printers.names)
        m_printer->addItem(name, name);
    if (!printers.names.isEmpty()) {
        // Without a printer in the setup the default one is shown. Qt makes the first entry added
        // to an empty box current, so the index is set even when there is nothing to show: -1
        // leaves the box blank. indexOf() gives -1 too for a name not in the list; with printers A
        // and B, B gives 1 and C gives -1.
        const std::optional<QString> shown = setup.printerName ? setup.printerName : printers.defaultName;
        m_printer->setCurrentIndex(shown ? int(printers.names.indexOf(*shown)) : -1);
    }
    // Hides the label together with the box when there is no printer to choose.
    m_sheetForm->setRowVisible(m_printer, !printers.names.isEmpty());

    const InspectorTexts::PaperStatus status = InspectorTexts::paperStatus(setup, settings);
    switch (status.kind) {
    case InspectorTexts::PaperStatus::none:
        m_paperStatus->hide();
        break;
    case InspectorTexts::PaperStatus::warning:
        m_paperStatus->show(StatusLine::warning, QStringLiteral("panel-warning"), status.text);
        break;
    case InspectorTexts::PaperStatus::driverPaper:
        m_paperStatus->show(StatusLine::secondary, QStringLiteral("panel-checkmark"), status.text);
        break;
    }
    m_printable->setText(keepUnitsWithNumbers(InspectorTexts::printableDescription(setup.printableRect, m_model.sheetSize())));
}

// ---- Selection ----

QToolButton *InspectorView::commandButton(const QString &icon, const QString &accessibleName, const QString &help,
                                          QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAccessibleName(accessibleName);
    button->setToolTip(help);
    button->setFocusPolicy(Qt::TabFocus);
    // The button has no icon until applyPalette() draws it from this list, so it must be entered
    // before the constructor makes that call. The list keeps a plain pointer: a button in it must
    // not be deleted while the view can still change palette.
    m_icons.push_back({button, icon});
    return button;
}

QWidget *InspectorView::buildSelectionSection()
{
    // Has no title yet; refreshSelection() writes one that depends on the number of items.
    m_selection = new QGroupBox;
    m_selection->setObjectName(QStringLiteral("selectionSection"));
    m_selectionForm = makeForm(m_selection);

    m_details = new QWidget(m_selection);
    auto *details = new QVBoxLayout(m_details);
    details->setContentsMargins(0, 0, 0, 4);
    details->setSpacing(4);
    m_itemName = new ElidedLabel(m_details);
    m_itemName->setObjectName(QStringLiteral("itemName"));
    m_itemName->setFont(scaledFont(font(), 1.1, true));
    m_pixelRow = new QWidget(m_details);
    auto *pixelRow = new QHBoxLayout(m_pixelRow);
    pixelRow->setContentsMargins(0, 0, 0, 0);
    pixelRow->setSpacing(4);
    m_pixels = new QLabel(m_pixelRow);
    m_pixels->setObjectName(QStringLiteral("pixelSize"));
    m_resolution = new QLabel(m_pixelRow);
    m_resolution->setObjectName(QStringLiteral("resolution"));
    pixelRow->addWidget(m_pixels);
    pixelRow->addWidget(m_resolution);
    pixelRow->addStretch(1);
    m_pdfDetails = new QLabel(m_details);
    m_pdfDetails->setObjectName(QStringLiteral("pdfDetails"));
    m_pdfDetails->setWordWrap(true);
    m_outside = new StatusLine(m_details);
    m_outside->setObjectName(QStringLiteral("outsideWarning"));
    details->addWidget(m_itemName);
    details->addWidget(m_pixelRow);
    details->addWidget(m_pdfDetails);
    details->addWidget(m_outside);
    m_selectionForm->addRow(m_details);

    // Reads the model afresh at each call and falls back to a default item when the selection is
    // not exactly one, so the getters below can be called at any time without touching an empty
    // optional.
    const auto item = [this] { return m_model.singleSelection().value_or(PlacedItem{}); };
    // Frames are in points and the fields work in millimetres, so the getters divide by
    // kPointsPerMM, while the setters pass on the millimetres as typed. The two position fields
    // fill one coordinate and give nullopt for the other. They take negative values too, which the
    // size and scale fields ignore.
    m_itemFields = {
        new NumberField(tr("Width"), [item] { return item().frame().width / kPointsPerMM; },
                        [this](double v) {
                            // Zero or a negative number is dropped here, so the item keeps its
                            // size.
                            if (v > 0)
                                m_model.setBoundingWidth(v);
                        }),
        new NumberField(tr("Height"), [item] { return item().frame().height / kPointsPerMM; },
                        [this](double v) {
                            if (v > 0)
                                m_model.setBoundingHeight(v);
                        }),
        new NumberField(tr("Scale"), tr("%"),
                        [item] {
                            // Compares the item's own width, not its frame's, with its natural
                            // width: 300 over 400 gives 75 %. An item without a source or with a
                            // natural width of 0 gives 0 instead of a division by zero.
                            const PlacedItem i = item();
                            return i.source && i.shownNaturalSize().width > 0
                                ? i.width / i.shownNaturalSize().width * 100
                                : 0.0;
                        },
                        [this](double v) {
                            if (v > 0)
                                m_model.setScale(v);
                        }),
        new NumberField(tr("From Left"), [item] { return item().frame().minX() / kPointsPerMM; },
                        [this](double v) { m_model.setOrigin(v, std::nullopt); }),
        new NumberField(tr("From Top"), [item] { return item().frame().minY() / kPointsPerMM; },
                        [this](double v) { m_model.setOrigin(std::nullopt, v); }),
    };
    // Paired with m_itemFields by index: a field added or moved there needs the same change here,
    // as the loop runs to the number of fields and would read past a shorter list.
    const char *fieldNames[] = {"widthField", "heightField", "scaleField", "fromLeftField", "fromTopField"};
    for (size_t i = 0; i < m_itemFields.size(); ++i) {
        m_itemFields[i]->setObjectName(QLatin1String(fieldNames[i]));
        m_selectionForm->addRow(m_itemFields[i]->title(), m_itemFields[i]);
    }

    auto *size = new QPushButton(tr("Set"), m_selection);
    size->setObjectName(QStringLiteral("sizeMenuButton"));
    size->setAccessibleName(tr("Size"));
    // In a dialog an auto-default button would answer Return, a key the number fields use to
    // commit.
    size->setAutoDefault(false);
    auto *sizeMenu = new QMenu(size);
    sizeMenu->addAction(tr("Actual Size"), this, [this] { m_model.applySize({LayoutModel::SizeMode::actual, {}}); });
    sizeMenu->addAction(tr("Fit to Printable Area"), this,
                        [this] { m_model.applySize({LayoutModel::SizeMode::fitToPrintable, {}}); });
    sizeMenu->addSeparator();
    for (const SizePreset &preset : SizePreset::all()) {
        // The size is copied into the handler, which runs long after the loop's reference to the
        // preset has ended.
        sizeMenu->addAction(tr("Fit Within %1").arg(preset.title), this, [this, mm = preset.sizeMM] {
            m_model.applySize(LayoutModel::SizeMode::fitWithinPreset(mm));
        });
    }
    sizeMenu->addSeparator();
    for (const SizePreset &preset : SizePreset::all()) {
        sizeMenu->addAction(tr("Fill %1").arg(preset.title), this,
                            [this, mm = preset.sizeMM] { m_model.applySize(LayoutModel::SizeMode::fillPreset(mm)); });
    }
    sizeMenu->addAction(tr("Remove Crop"), this, [this] { m_model.applySize({LayoutModel::SizeMode::removeCrop, {}}); });
    size->setMenu(sizeMenu);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addStretch(1);
    sizeRow->addWidget(size);
    m_selectionForm->addRow(tr("Size"), sizeRow);

    auto *rotateRow = new QHBoxLayout;
    rotateRow->setSpacing(0);
    rotateRow->addStretch(1);
    // These texts only go into the tooltips. No key is bound here, so they must be kept equal to
    // the shortcuts that are really in use.
    const QString rotateLeftKeys = nativeShortcut(Qt::CTRL | Qt::Key_L);
    const QString rotateRightKeys = nativeShortcut(Qt::CTRL | Qt::Key_R);
    auto *left = commandButton(QStringLiteral("object-rotate-left"), tr("Rotate Left"),
                               tr("Rotate Left 90° (%1)").arg(rotateLeftKeys), m_selection);
    auto *right = commandButton(QStringLiteral("object-rotate-right"), tr("Rotate Right"),
                                tr("Rotate Right 90° (%1)").arg(rotateRightKeys), m_selection);
    // The sign is the direction and the number counts quarter turns: -1 is 90° to the left, 1 is
    // 90° to the right.
    connect(left, &QToolButton::clicked, this, [this] { m_model.rotateSelection(-1); });
    connect(right, &QToolButton::clicked, this, [this] { m_model.rotateSelection(1); });
    rotateRow->addWidget(left);
    rotateRow->addWidget(right);
    m_selectionForm->addRow(tr("Rotate"), rotateRow);

    struct Align {
        const char *icon;
        const char *help;
        LayoutModel::Alignment alignment;
    };
    // Static, so it is filled once and holds untranslated text: QT_TR_NOOP only marks the strings
    // for the translation tools, and tr() below looks them up when a view is built. Each inner
    // group becomes one row of buttons, horizontal first.
    static const Align groups[2][3] = {
        {{"align-horizontal-left", QT_TR_NOOP("Left of the printable area"), LayoutModel::Alignment::left},
         {"align-horizontal-center", QT_TR_NOOP("Horizontal center of the printable area"),
          LayoutModel::Alignment::horizontalCenter},
         {"align-horizontal-right", QT_TR_NOOP("Right of the printable area"), LayoutModel::Alignment::right}},
        {{"align-vertical-top", QT_TR_NOOP("Top of the printable area"), LayoutModel::Alignment::top},
         {"align-vertical-center", QT_TR_NOOP("Vertical center of the printable area"), LayoutModel::Alignment::verticalCenter},
         {"align-vertical-bottom", QT_TR_NOOP("Bottom of the printable area"), LayoutModel::Alignment::bottom}},
    };
    auto *alignColumn = new QVBoxLayout;
    alignColumn->setSpacing(6);
    for (const auto &group : groups) {
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        row->addStretch(1);
        for (const Align &a : group) {
            // The help text also serves as the accessible name, since the button shows nothing but
            // an icon.
            auto *button = commandButton(QLatin1String(a.icon), tr(a.help), tr(a.help), m_selection);
            connect(button, &QToolButton::clicked, this, [this, alignment = a.alignment] { m_model.align(alignment); });
            row->addWidget(button);
        }
        alignColumn->addLayout(row);
    }
    m_selectionForm->addRow(tr("Align"), alignColumn);

    auto *editRow = new QHBoxLayout;
    auto *duplicate = new QPushButton(tr("Duplicate"), m_selection);
    auto *remove = new QPushButton(tr("Delete"), m_selection);
    duplicate->setObjectName(QStringLiteral("duplicateButton"));
    remove->setObjectName(QStringLiteral("deleteButton"));
    for (QPushButton *b : {duplicate, remove})
        b->setAutoDefault(false);
    connect(duplicate, &QPushButton::clicked, &m_model, &LayoutModel::duplicateSelection);
    connect(remove, &QPushButton::clicked, &m_model, &LayoutModel::deleteSelection);
    editRow->addWidget(duplicate);
    editRow->addStretch(1);
    editRow->addWidget(remove);
    m_selectionForm->addRow(editRow);
    return m_selection;
}

// Shows one of three states: hidden with nothing selected, the full form for one item, and for
// several only the commands that work on a group, such as rotating and aligning, under a title
// like "3 Items Selected".
void InspectorView::refreshSelection()
{
    const qsizetype count = m_model.selection().size();
    m_selection->setVisible(count > 0);
    if (count == 0)
        return;
    m_selection->setTitle(count == 1 ? tr("Selected Item") : tr("%1 Items Selected").arg(count));

    const std::optional<PlacedItem> single = m_model.singleSelection();
    m_selectionForm->setRowVisible(m_details, bool(single));
    // Hidden fields are not reloaded; they get their values when a single item is selected again.
    for (NumberField *field : m_itemFields) {
        m_selectionForm->setRowVisible(field, bool(single));
        if (single)
            field->reload();
    }
    // What follows reads the item's source, so several items, or one without a source, end here.
    if (!single || !single->source)
        return;

    const ItemSource &source = *single->source;
    m_itemName->setText(source.name);
    const std::optional<double> ppi = InspectorTexts::effectiveResolution(*single);
    // Three cases: with a resolution the pixel row shows; with neither resolution nor pixel size
    // the item is described as a PDF page; with a pixel size but no resolution, as for an item
    // without width, both stay hidden.
    m_pixelRow->setVisible(bool(ppi));
    m_pdfDetails->setVisible(!ppi && !source.pixelSize);
    if (ppi) {
        // Dereferencing the pixel size relies on effectiveResolution() giving a value only for
        // items that have one.
        m_pixels->setText(tr("%1 × %2 px ·")
                              .arg(qint64(source.pixelSize->width))
                              .arg(qint64(source.pixelSize->height)));
        m_resolution->setText(tr("%1 ppi").arg(std::llround(*ppi)));
        // Tests the exact value, not the rounded one shown: 149.6 reads "150 ppi" and still counts
        // as low, while exactly 150 does not.
        const bool low = *ppi < InspectorTexts::kLowResolution;
        m_resolution->setToolTip(low ? tr("Low resolution for this print size") : tr("Print resolution"));
        // Publishes the state as a dynamic property beside the colour; nothing in this class reads
        // it.
        m_resolution->setProperty("lowResolution", low);
        // The colour depends on the item as well as on the palette, so it is set here and not with
        // the other labels in applyPalette(), which calls this method at its end.
        PanelPalette::setTextColor(m_resolution, low ? PanelPalette::warning(palette()) : PanelPalette::secondaryText(palette()));
    } else if (!source.pixelSize) {
        m_pdfDetails->setText(tr("PDF page · original %1")
                                  .arg(Units::sizeText(source.naturalSize.width / kPointsPerMM,
                                                       source.naturalSize.height / kPointsPerMM)));
    }
    if (InspectorTexts::isPartlyOutside(*single, m_model.setup().printableRect))
        m_outside->show(StatusLine::warning, QStringLiteral("panel-warning"), tr("Partly outside the printable area"));
    else
        m_outside->hide();
}

// ---- Automatic Layout ----

QWidget *InspectorView::buildLayoutSection()
{
    auto *box = new QGroupBox(tr("Automatic Layout"));
    box->setObjectName(QStringLiteral("layoutSection"));
    m_layoutForm = makeForm(box);

    m_startFrom = new SegmentedPicker(tr("Start From"), {tr("Top"), tr("Bottom")}, box);
    m_startFrom->setObjectName(QStringLiteral("startFromPicker"));
    connect(m_startFrom, &SegmentedPicker::picked, this, [this](int index) { m_model.setAnchorBottom(index == 1); });
    m_layoutForm->addRow(tr("Start From"), m_startFrom);

    // Unlike the item's size fields this one passes on any number, so 0 can be entered for items
    // that touch.
    m_spacing = new NumberField(tr("Spacing"), [this] { return m_model.gapMM(); },
                                [this](double mm) { m_model.setGapMM(mm); }, box);
    m_spacing->setObjectName(QStringLiteral("spacingField"));
    m_layoutForm->addRow(m_spacing->title(), m_spacing);

    m_rotation = new QCheckBox(tr("Automatic Rotation"), box);
    m_rotation->setObjectName(QStringLiteral("rotationToggle"));
    // clicked carries the box's new state, which goes straight to the setter as its argument; the
    // other check boxes of this section work the same way.
    connect(m_rotation, &QCheckBox::clicked, &m_model, &LayoutModel::setAllowRotation);
    m_layoutForm->addRow(QString(), m_rotation);

    m_cropMarks = new QCheckBox(tr("Crop Marks"), box);
    m_cropMarks->setObjectName(QStringLiteral("cropMarksToggle"));
    connect(m_cropMarks, &QCheckBox::clicked, &m_model, &LayoutModel::setCropMarks);
    m_layoutForm->addRow(QString(), m_cropMarks);

    m_itemsPerSheet = makeCombo(tr("Items per Sheet"), box);
    m_itemsPerSheet->setObjectName(QStringLiteral("itemsPerSheetPicker"));
    // Each entry carries its number as data, with 0 for Auto. The handler sends that number and
    // not the position, so the choices can change without touching it.
    m_itemsPerSheet->addItem(tr("Auto"), 0);
    for (int n : LayoutModel::itemsPerSheetChoices)
        m_itemsPerSheet->addItem(QLocale().toString(n), n);
    connect(m_itemsPerSheet, &QComboBox::activated, this,
            [this](int index) { m_model.setItemsPerSheet(m_itemsPerSheet->itemData(index).toInt()); });
    m_layoutForm->addRow(tr("Items per Sheet"), m_itemsPerSheet);

    m_applyTo = new SegmentedPicker(tr("Apply To"), {tr("This Sheet"), tr("All Sheets")}, box);
    m_applyTo->setObjectName(QStringLiteral("applyToPicker"));
    connect(m_applyTo, &SegmentedPicker::picked, this, [this](int index) { m_model.setArrangeAllSheets(index == 1); });
    m_layoutForm->addRow(tr("Apply To"), m_applyTo);

    auto *buttons = new QHBoxLayout;
    m_compact = new QPushButton(tr("Compact"), box);
    m_compact->setObjectName(QStringLiteral("compactButton"));
    m_compact->setToolTip(tr("Keeps the sizes and groups the items to use as little paper as possible"));
    m_fill = new QPushButton(tr("Fill"), box);
    m_fill->setObjectName(QStringLiteral("fillButton"));
    m_fill->setToolTip(tr("Enlarges the items in a grid that covers the sheet"));
    // Equal stretch and expanding width share the row evenly between the two buttons, whatever the
    // length of their translated labels.
    for (QPushButton *b : {m_compact, m_fill}) {
        b->setAutoDefault(false);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(b, 1);
    }
    m_icons.push_back({m_compact, QStringLiteral("arrange-compact")});
    m_icons.push_back({m_fill, QStringLiteral("arrange-grid")});
    connect(m_compact, &QPushButton::clicked, &m_model, &LayoutModel::arrangeCompact);
    connect(m_fill, &QPushButton::clicked, &m_model, &LayoutModel::arrangeGrid);
    m_layoutForm->addRow(buttons);

    m_cropToCells = new QCheckBox(tr("Crop to Cells"), box);
    m_cropToCells->setObjectName(QStringLiteral("cropToCellsToggle"));
    m_cropToCells->setToolTip(tr("Fill gives every item its cell's exact size, the picture cropped centred"));
    connect(m_cropToCells, &QCheckBox::clicked, &m_model, &LayoutModel::setCropToCells);
    m_layoutForm->addRow(QString(), m_cropToCells);

    m_explanation = new QLabel(tr("Compact keeps the current sizes and uses as little paper as possible. Fill enlarges "
                                  "everything in a grid, with the chosen number of items per sheet."),
                               box);
    m_explanation->setWordWrap(true);
    m_explanation->setFont(scaledFont(font(), 0.85));
    m_layoutForm->addRow(m_explanation);
    return box;
}

// Also decides whether Print is enabled, although that button belongs to the print bar, so the bar
// must be built before the first call.
void InspectorView::refreshLayout()
{
    m_startFrom->setCurrent(m_model.anchorBottom() ? 1 : 0);
    m_spacing->reload();
    m_rotation->setChecked(m_model.allowRotation());
    m_cropMarks->setChecked(m_model.cropMarks());
    m_cropToCells->setChecked(m_model.cropToCells());
    // findData() turns the number back into a position; a number not among the choices gives -1
    // and a blank box.
    m_itemsPerSheet->setCurrentIndex(m_itemsPerSheet->findData(m_model.itemsPerSheet()));
    m_applyTo->setCurrent(m_model.arrangeAllSheets() ? 1 : 0);
    // With a single sheet both choices would mean the same, so the row appears from the second
    // sheet on. Hiding it does not change the model's setting.
    m_layoutForm->setRowVisible(m_applyTo, m_model.sheets().size() >= 2);
    // Looks at all sheets, not just the current one: with an empty sheet in view and items on
    // another the three buttons stay enabled.
    const bool hasItems = anySheetHasItems(m_model);
    m_compact->setEnabled(hasItems);
    m_fill->setEnabled(hasItems);
    m_print->setEnabled(hasItems);
}

// ---- Print bar ----

QWidget *InspectorView::buildPrintBar()
{
    m_printBar = new QWidget(this);
    m_printBar->setObjectName(QStringLiteral("printBar"));
    // Without this a plain child widget does not paint its palette's window colour, which
    // applyPalette() sets for the bar.
    m_printBar->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(m_printBar);
    layout->setContentsMargins(12, 12, 12, 12);
    m_print = new QPushButton(tr("Print…"), m_printBar);
    m_print->setObjectName(QStringLiteral("printButton"));
    m_print->setAccessibleName(tr("Print"));
    m_print->setMinimumHeight(34);
    m_print->setFont(scaledFont(font(), 1.1, true));
    m_print->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_icons.push_back({m_print, QStringLiteral("document-print")});
    connect(m_print, &QPushButton::clicked, &m_model, &LayoutModel::printLayout);
    layout->addWidget(m_print);
    return m_printBar;
}

// ---- Palette ----

void InspectorView::applyPalette()
{
    // Runs once from the constructor and again on each palette change. Setting a child's palette
    // sends the change event to that child and its own children, not to this view, so it does not
    // call itself again.
    const QPalette &pal = palette();
    const QColor secondary = PanelPalette::secondaryText(pal);
    for (const IconBinding &binding : m_icons) {
        // On the accent the icon is light; disabled, the button loses the accent
        // and its icon takes the palette's disabled text.
        const QColor disabled = pal.color(QPalette::Disabled, QPalette::ButtonText);
        if (binding.button == m_print)
            binding.button->setIcon(ThemeIcons::icon(binding.name, pal.color(QPalette::HighlightedText), disabled));
        else
            binding.button->setIcon(ThemeIcons::icon(binding.name, pal.color(QPalette::ButtonText), disabled));
    }
    // The resolution label is left out, as its colour may be the warning one.
    for (QLabel *label : {m_pixels, m_pdfDetails, m_printable, m_explanation})
        PanelPalette::setTextColor(label, secondary);
    m_paperStatus->applyPalette();
    m_outside->applyPalette();

    // Starts from the bar's present palette and changes one role, so its other colours are kept.
    QPalette bar = m_printBar->palette();
    bar.setColor(QPalette::Window, PanelPalette::bar(pal));
    m_printBar->setPalette(bar);
    // The prominent button: accent background, highlighted text.
    QPalette button = m_print->palette();
    // Inactive is set as well so that the button keeps its accent when another window is in front.
    // The disabled group is left alone.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        button.setColor(group, QPalette::Button, PanelPalette::accent(pal));
        button.setColor(group, QPalette::ButtonText, pal.color(QPalette::HighlightedText));
    }
    m_print->setPalette(button);
    // Must follow a palette change, because the resolution's colour was taken from the old
    // palette.
    refreshSelection();
}

void InspectorView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyPalette();
}

void InspectorView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The printer list may have changed while the panel was hidden, with no model signal to tell
    // of it, so it is asked for again on showing.
    refreshSheet();
}

} // namespace cartolo
