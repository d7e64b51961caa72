#pragma once

// What the game may use of engine/base.
#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/BlendFunc.h"
#include "engine/base/Color.h"
#include "engine/base/ReadResult.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
