/*
 * Refuses to start without a display, then builds the application, dialogs, document and main
 * window in that order and runs the event loop, whose result becomes the exit code.
 */
#include "DesktopIdentity.h"
#include "DisplayCheck.h"
#include "MainWindow.h"
#include "TApplication.h"
#include "TDesktopDialogs.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (!tarnwick::DisplayConfigured()) {
        std::fputs(tarnwick::NoDisplayMessage, stderr);
        return 1;
    }
    tarnwick::TApplication application(argc, argv);
    tarnwick::SetDesktopIdentity();
    tarnwick::TDesktopDialogs dialogs;
    tarnwick::TDocument document;
    tarnwick::TForm1 form1(dialogs, document, tarnwick::TDefaultMapPlace::OfThisProgram());
    // Set once form1 exists, because the error box takes it as parent.
    application.OnException = [&](const QString& message) { dialogs.ShowError(&form1, message); };
    form1.show();
    return tarnwick::TApplication::exec();
}
