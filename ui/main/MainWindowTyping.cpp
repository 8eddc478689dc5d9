#include "MainWindow.h"

#include "TEdit.h"
#include "TSecondIFPage.h"
#include "TVeil.h"

#include <QLabel>
#include <QTabWidget>

namespace tarnwick {

namespace {

// In the free row between the gap box and the view buttons, as wide as the settings column.
constexpr QRect StatusPlace(8, 111, 184, 18);

} // namespace

void TForm1::CreateSettingsStatus() {
    StatusLabel = new QLabel(this);
    StatusLabel->setGeometry(StatusPlace);
    QPalette palette = StatusLabel->palette();
    palette.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
    StatusLabel->setPalette(palette);
    OutOfDateVeil = new TVeil(PageControl1);
    // The second conversion's boxes sit on a page and are mended there.
    OutOfDateVeil->LeaveClear(SecondIF->SettingsRow);

    // An order box shows the order in use once the user is done with it.
    for (TEdit* box : {Edit2, Edit4}) {
        connect(box, &QLineEdit::editingFinished, this,
                [this, box] { RunGuarded(Dialogs, this, [&] { ShowOrderInUse(box); }); });
    }
}

bool TForm1::CheckSettingsBoxes() {
    QString first;
    for (TEdit* box : {Edit1, Edit2, Edit4, Edit3}) {
        const QString& fault = box->CheckInteger();
        if (first.isEmpty())
            first = fault;
    }
    const QString second = CheckSecondIFBoxes();
    if (first.isEmpty())
        first = second;
    ShowSettingsFault(first);
    return first.isEmpty();
}

void TForm1::ShowSettingsFault(const QString& message) {
    if (message == SettingsFault)
        return;
    SettingsFault = message;
    StatusLabel->setToolTip(message);
    StatusLabel->setText(
        StatusLabel->fontMetrics().elidedText(message, Qt::ElideRight, StatusLabel->width()));
    // The last results stay readable but faded while they no longer match the settings.
    OutOfDateVeil->raise();
    OutOfDateVeil->setVisible(!message.isEmpty());
}

void TForm1::ShowOrderInUse(TEdit* box) {
    const TWorkSettings& settings = Work.Settings();
    box->setText(QString::number(box == Edit2 ? settings.MaxOrderRX : settings.MaxOrderTX));
    // A second order that follows the first shows it.
    if (box == Edit2 && !RX2OrderEdit->hasFocus())
        ShowSecondOrderInUse();
}

} // namespace tarnwick
