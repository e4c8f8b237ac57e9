#include "command_line.h"
#include "main_app.h"

int main(int argc, char** argv) {
    // A verb works in the terminal before anything of the toolkit's GUI exists.
    if (tessaly::IsCommandLine(argc, argv)) {
        return tessaly::RunCommandLine(argc, argv);
    }
    tessaly::CMainApp app(argc, argv);
    return app.Run();
}
