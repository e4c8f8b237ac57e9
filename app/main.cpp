#include "main_app.h"

int main(int argc, char** argv) {
    tessaly::CMainApp app(argc, argv);
    return app.Run();
}
