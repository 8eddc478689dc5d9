// Saves a picture of the main window as it opens on a fresh start, for the documentation:
// tarnwick-screenshot <file.png>. Run it under a display (e.g. xvfb-run).
#include "TDesktopDialogs.h"
#include "Unit1.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: tarnwick-screenshot <file.png>\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    const QTemporaryDir folder;
    tarnwick::TDesktopDialogs dialogs;
    tarnwick::TForm1 form1(dialogs, folder.path());
    form1.show();
    int result = 1;
    QTimer::singleShot(500, [&] {
        result = form1.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
        QApplication::quit();
    });
    QApplication::exec();
    return result;
}
