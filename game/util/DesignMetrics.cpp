/*
 * Turns a screen's size into the design canvas and publishes it as global factors. fromScreen only
 * computes; readers of the globals see no change until apply copies the result into them.
 */
#include "game/util/DesignMetrics.h"

float DZ_DEFAULT_W = DesignMetrics::BASE_W;
float DZ_DEFAULT_H = DesignMetrics::BASE_H;
float DZ_SCALE_W = 1.0f;
float DZ_SCALE_H = 1.0f;
float GAME_DESTINY_X = 0.0f;
float GAME_DESTINY_Y = 0.0f;

namespace {

// The single-precision float nearest to 2/3: a 640 x 960 screen is not "wider" than it.
constexpr float TWO_THIRDS = 0.6666667f;

} // namespace

DesignMetrics DesignMetrics::fromScreen(float windowW, float windowH, float frameW, float frameH)
{
    DesignMetrics metrics;
    if (windowW <= 0.0f || windowH <= 0.0f) {
        return metrics;
    }
    // A 768 x 1024 window with a 1536 x 2048 frame has ratio 0.75, which gives a 720 x 960 canvas,
    // scaleW 1.125 and about 2.133 pixels per unit on both axes.
    const float ratio = windowW / windowH;
    if (ratio > TWO_THIRDS) {
        metrics.canvasH = BASE_H;
        metrics.canvasW = ratio * BASE_H;
    } else {
        metrics.canvasW = BASE_W;
        metrics.canvasH = (windowH / windowW) * BASE_W;
    }
    metrics.scaleW = metrics.canvasW / BASE_W;
    metrics.scaleH = metrics.canvasH / BASE_H;
    metrics.destinyX = frameW / metrics.canvasW;
    metrics.destinyY = frameH / metrics.canvasH;
    return metrics;
}

void DesignMetrics::apply() const
{
    DZ_DEFAULT_W = canvasW;
    DZ_DEFAULT_H = canvasH;
    DZ_SCALE_W = scaleW;
    DZ_SCALE_H = scaleH;
    GAME_DESTINY_X = destinyX;
    GAME_DESTINY_Y = destinyY;
}
