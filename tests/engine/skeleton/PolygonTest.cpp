/*
 * Checks point containment, segment intersection and bounds of polygons against tables of named
 * cases. Containment follows the even-odd rule and is half-open at the edges, while a segment
 * counts as meeting a polygon when it touches the outline. The two questions are independent: a
 * segment lying wholly inside does not meet the polygon, although its points are contained.
 */
#include "engine/skeleton/Polygon.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace engine::skeleton {
namespace {

const Polygon SQUARE{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
// The same square with its corners in the opposite order, because the winding must not change the
// answer.
const Polygon SQUARE_CLOCKWISE{{{0, 0}, {0, 10}, {10, 10}, {10, 0}}};
// A "U": a notch from (10, 10) up to the top between x = 10 and x = 20.
const Polygon U_SHAPE{{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}};
const Polygon TRIANGLE{{{0, 0}, {10, 0}, {5, 10}}};

// A point and whether it counts as inside. The name is printed when the case fails, since the loop
// itself does not show which row it was at.
struct PointCase {
    const char* name;
    const Polygon* polygon;
    Vec2 point;
    bool inside;
};

// Left and bottom edges belong to the polygon, right and top edges do not: (0, 5) is inside and
// (10, 5) is outside. Two squares sharing an edge therefore never both claim a point on it.
const PointCase POINT_CASES[] = {
    {"centre", &SQUARE, {5, 5}, true},
    {"left of the square", &SQUARE, {-1, 5}, false},
    {"right of the square", &SQUARE, {11, 5}, false},
    {"on the left edge", &SQUARE, {0, 5}, true},
    {"on the bottom edge", &SQUARE, {5, 0}, true},
    {"on the right edge", &SQUARE, {10, 5}, false},
    {"on the top edge", &SQUARE, {5, 10}, false},
    {"bottom-left corner", &SQUARE, {0, 0}, true},
    {"top-right corner", &SQUARE, {10, 10}, false},
    {"top-left corner", &SQUARE, {0, 10}, false},
    {"clockwise winding, centre", &SQUARE_CLOCKWISE, {5, 5}, true},
    {"clockwise winding, outside", &SQUARE_CLOCKWISE, {5, 15}, false},
    {"concave: left arm", &U_SHAPE, {5, 20}, true},
    {"concave: right arm", &U_SHAPE, {25, 20}, true},
    {"concave: inside the notch", &U_SHAPE, {15, 20}, false},
    {"concave: below the notch", &U_SHAPE, {15, 5}, true},
    {"concave: level with the notch's floor", &U_SHAPE, {5, 10}, true},
    {"triangle centre", &TRIANGLE, {5, 4}, true},
    {"beside the triangle's slope", &TRIANGLE, {9, 9}, false},
};

// A ray to the right from (15, 20) in the notch crosses the edges at x = 20 and x = 30, an even
// count, so it is outside. From (5, 20) it crosses three edges and is inside.
TEST(Polygon, ContainsPointByTheEvenOddRule)
{
    for (const PointCase& c : POINT_CASES) {
        EXPECT_EQ(c.polygon->containsPoint(c.point), c.inside) << c.name;
    }
}

TEST(Polygon, FewerThanThreeVerticesContainNothing)
{
    EXPECT_FALSE(Polygon{}.containsPoint({0, 0}));
    // (5, 5) lies exactly on the line between the two vertices and still is not contained, as two
    // points enclose no area.
    EXPECT_FALSE((Polygon{{{0, 0}, {10, 10}}}).containsPoint({5, 5}));
    EXPECT_FALSE(Polygon{}.intersectsSegment({-1, -1}, {1, 1}));
}

struct SegmentCase {
    const char* name;
    const Polygon* polygon;
    Vec2 a, b;
    bool meets;
};

// The stations test the rising diagonal of a target rectangle, here (0, 0)-(10, 10), against polygons.
const Polygon INSIDE_RECT_OFF_DIAGONAL{{{1, 6}, {3, 6}, {3, 8}, {1, 8}}};
// The diagonal enters this square at (4, 4) and leaves it at (6, 6). The polygon above spans x 1
// to 3 at y 6 to 8, where the diagonal has long passed.
const Polygon ON_THE_DIAGONAL{{{4, 2}, {8, 2}, {8, 6}, {4, 6}}};
const Polygon AROUND_THE_RECT{{{-10, -10}, {20, -10}, {20, 20}, {-10, 20}}};

// Touching is enough: an end on an edge or vertex, an overlap along an edge, or a segment shrunk
// to a point on the outline. Lying on the same line as an edge but beyond its end is not.
const SegmentCase SEGMENT_CASES[] = {
    {"crosses two edges", &SQUARE, {-5, 5}, {15, 5}, true},
    {"wholly inside", &SQUARE, {2, 2}, {8, 8}, false},
    {"wholly outside", &SQUARE, {20, 20}, {30, 30}, false},
    {"ends on an edge", &SQUARE, {5, 5}, {10, 5}, true},
    {"ends on a vertex", &SQUARE, {-5, -5}, {0, 0}, true},
    {"runs along an edge", &SQUARE, {-5, 0}, {5, 0}, true},
    {"collinear with an edge, beyond it", &SQUARE, {11, 0}, {20, 0}, false},
    {"parallel above the square", &SQUARE, {-5, 11}, {15, 11}, false},
    {"a point on an edge", &SQUARE, {10, 5}, {10, 5}, true},
    {"a point inside", &SQUARE, {5, 5}, {5, 5}, false},
    {"concave: across the notch", &U_SHAPE, {5, 20}, {25, 20}, true},
    {"concave: inside the notch only", &U_SHAPE, {12, 15}, {18, 25}, false},
    {"diagonal misses a polygon inside the rectangle", &INSIDE_RECT_OFF_DIAGONAL, {0, 0}, {10, 10}, false},
    {"diagonal cuts a polygon", &ON_THE_DIAGONAL, {0, 0}, {10, 10}, true},
    {"diagonal wholly inside a bigger polygon", &AROUND_THE_RECT, {0, 0}, {10, 10}, false},
};

TEST(Polygon, IntersectsSegmentWhenItMeetsAnEdge)
{
    for (const SegmentCase& c : SEGMENT_CASES) {
        EXPECT_EQ(c.polygon->intersectsSegment(c.a, c.b), c.meets) << c.name;
        // Swapping the end points must not change the answer.
        EXPECT_EQ(c.polygon->intersectsSegment(c.b, c.a), c.meets) << c.name << " (reversed)";
    }
}

TEST(Polygon, BoundsEncloseEveryVertex)
{
    EXPECT_EQ(U_SHAPE.getBounds(), Rect(0, 0, 30, 30));
    EXPECT_EQ(TRIANGLE.getBounds(), Rect(0, 0, 10, 10));
}

} // namespace
} // namespace engine::skeleton
