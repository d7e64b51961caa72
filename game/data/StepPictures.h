#pragma once

#include <string>
#include <vector>

// The picture files a step of the route shows as it opens, beside its windows' sprite sheets: the
// skeletons' atlas pages, the particles and the items its windows build with, and from the saucer
// on the pieces of the child's cake as chosen so far. Decoded ahead, they cost the step change
// nothing; a picture missing here is still loaded when asked for, only in that frame.
class StepPictures {
public:
    // Paths relative to the content folder; none for a scene outside the route.
    static std::vector<std::string> of(int scene);
};
