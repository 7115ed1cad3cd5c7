#pragma once

#include "model/ModelFixture.h"
#include "views/inspector/InspectorView.h"
#include "views/inspector/InspectorWidgets.h"
#include "views/inspector/NumberField.h"
#include "views/inspector/SegmentedPicker.h"
#include "views/style/PanelPalette.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace cartolo::test {

// An inspector shown on its own over the fixture's model.
class InspectorTest : public ModelTest {
protected:
    std::unique_ptr<InspectorView> view;

    void TearDown() override { view.reset(); }

    // A model whose print setup comes from the print server of the test's environment.
    void useRealPrintSetup(const SheetSettings &settings)
    {
        LayoutModel::Dependencies deps = dependencies();
        deps.makeSetup = {};
        model.reset();
        model = std::make_unique<LayoutModel>(deps);
        model->setUndoStack(&stack);
        model->setSettings(settings);
    }

    void showInspector()
    {
        view = std::make_unique<InspectorView>(*model);
        view->resize(310, 1000);
        view->show();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        T *w = view->findChild<T *>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    bool shown(const char *name) const { return child(name)->isVisibleTo(view.get()); }
    QString text(const char *name) const { return child<QLabel>(name)->text(); }

    // Picks a combo box entry the way a keyboard user does.
    static void choose(QComboBox *combo, int index)
    {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }
};

} // namespace cartolo::test
