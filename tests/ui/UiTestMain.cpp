// GoogleTest main for the window tests: a headless application object exists before any test.
#include "TApplication.h"

#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Numbers are shown with the user's decimal separator; the tests expect a point unless
    // they choose otherwise.
    QLocale::setDefault(QLocale::c());
    tarnwick::TApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
