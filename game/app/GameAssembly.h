#pragma once

// Connects the game's folders and the shell's units where a lower one needs a higher one, through
// the callbacks the lower ones offer: the window classes and the message box behind the registry,
// the scene sequence and the registry for the windows, the title scene and the emptying of the
// ingredient registry for the scene sequence, the mini-game hub's list and loading screen for the
// screens it makes, the host bridge for the utilities' native-ad rectangles, the scene sequence for
// the sound manager's music choice. Start-up installs it once; a test that builds windows installs
// it too.
class GameAssembly {
public:
    static void install();
};
