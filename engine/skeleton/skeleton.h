#pragma once

// What the game may use of engine/skeleton: skeletons in the JSON skeleton format with their text
// atlases (docs/skeleton-format.md), played by SkeletonAnimation nodes, hit-tested with SkeletonBounds.
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/EventData.h"
#include "engine/skeleton/Polygon.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonBounds.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/skeleton/Slot.h"
#include "engine/skeleton/TrackEntry.h"
