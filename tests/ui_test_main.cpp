// The dialog's tests run in one process under the application object of the
// program, without a screen.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "main_app.h"
#include "state_home.h"
#include "ui_test_support.h"

namespace {

tessaly::CMainApp* g_app = nullptr;

}  // namespace

tessaly::CMainApp& tessaly::test::TestApp() {
    return *g_app;
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // No run of a test keeps its journal outside a temporary folder.
    const tessaly::test::StateHome state;
    tessaly::CMainApp app(argc, argv);
    g_app = &app;
    return RUN_ALL_TESTS();
}
