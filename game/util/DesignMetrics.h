#pragma once

// The design canvas and screen factors, fixed once at launch (DesignMetrics::apply) and read by
// every window afterwards.
extern float DZ_DEFAULT_W;   // canvas width, design units (640 before launch)
extern float DZ_DEFAULT_H;   // canvas height, design units (960 before launch)
extern float DZ_SCALE_W;     // canvas width / 640
extern float DZ_SCALE_H;     // canvas height / 960
extern float GAME_DESTINY_X; // device pixels per design unit, horizontally (0 before launch)
extern float GAME_DESTINY_Y; // device pixels per design unit, vertically (0 before launch)

// The canvas for one screen: the screen's aspect ratio, never smaller than 640 x 960 (a screen
// wider than 2:3 gains width, a taller one gains height).
struct DesignMetrics {
    static constexpr float BASE_W = 640.0f;
    static constexpr float BASE_H = 960.0f;

    float canvasW = BASE_W;
    float canvasH = BASE_H;
    float scaleW = 1.0f;
    float scaleH = 1.0f;
    float destinyX = 0.0f;
    float destinyY = 0.0f;

    // windowW x windowH: the window in points; frameW x frameH: the frame in pixels. A window
    // with a zero side gives the plain 640 x 960 canvas (and zero densities) instead of a
    // division by zero.
    static DesignMetrics fromScreen(float windowW, float windowH, float frameW, float frameH);
    // Writes the six globals.
    void apply() const;
};
