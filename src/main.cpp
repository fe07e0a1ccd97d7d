// The app on the desktop: options, host, app, loop.
#include "app/app.h"
#include "host/desktop.h"
#include "host/options.h"

int main(int argc, char** argv) {
  const qd::Program program{
      .name = "quellmars", .description = "Quellmars And Drossiks: twelve card games.", .tellUser = qd::showMessageBox};
  return qd::runProgram(program, argc, argv, [](const qd::Options& options) {
    qd::Desktop desktop(options);
    // Built from the desktop's ports, so it is declared after the desktop and destroyed before it.
    // The engine runs inside this scope, while both are alive.
    qd::App app(desktop.ports(), {.settingsFile = options.settings, .notification = desktop.takeLaunchNotification()});
    desktop.run(app.engine);
  });
}
