/*
 * Stands in for the band and mixer dialogs, with queued answers or by opening the real dialog and
 * running a test's driver on it. The real dialog blocks, so the driver is queued by a zero timer
 * beforehand and runs in the dialog's event loop. Answers and drivers must be set before the
 * dialog is asked for.
 */
#include "FakeDialogs.h"

#include <QApplication>
#include <QTimer>

namespace tarnwick::testing {

// The fields are recorded before an answer overwrites them.
bool TFakeDialogs::BandDialog(QWidget* parent, TBandFields& fields, TRealDialog real) {
    BandDialogs.push_back(fields);
    if (DriveRealBandDialog) {
        // Runs inside the dialog's own event loop, once the dialog is the modal window.
        QTimer::singleShot(0, [this] {
            if (auto* form = qobject_cast<TForm2*>(QApplication::activeModalWidget()))
                DriveRealBandDialog(*form);
        });
        return real(*this, parent, fields);
    }
    if (BandAnswers.empty())
        return false;
    fields = BandAnswers.front();
    BandAnswers.pop_front();
    return true;
}

bool TFakeDialogs::MixerTableDialog(QWidget* parent, std::optional<TMixer>& mixer) {
    ++MixerDialogCount;
    if (!DriveMixerDialog)
        return false;
    QTimer::singleShot(0, [this] {
        if (auto* form = qobject_cast<TMixerDialog*>(QApplication::activeModalWidget()))
            DriveMixerDialog(*form);
    });
    // The namespace is spelled out to reach the free function; the bare name would find this
    // member.
    return tarnwick::MixerTableDialog(*this, parent, mixer);
}

bool TFakeDialogs::SecondMixerTableDialog(QWidget* parent, TSecondMixer& mixer,
                                          const std::optional<TMixer>& first) {
    ++MixerDialogCount;
    if (!DriveMixerDialog)
        return false;
    QTimer::singleShot(0, [this] {
        if (auto* form = qobject_cast<TMixerDialog*>(QApplication::activeModalWidget()))
            DriveMixerDialog(*form);
    });
    return tarnwick::SecondMixerTableDialog(*this, parent, mixer, first);
}

} // namespace tarnwick::testing
