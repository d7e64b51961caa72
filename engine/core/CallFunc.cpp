#include "engine/core/CallFunc.h"

#include "engine/base/RefPtr.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function)
{
    return createAutoreleased<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function)
{
    function_ = std::move(function);
    return true;
}

void CallFunc::update(float t)
{
    if (function_) {
        // The function may let go of the last reference to this action.
        const RefPtr<CallFunc> keepAlive(this);
        function_();
    }
}

CallFunc* CallFunc::clone() const
{
    return create(function_);
}

} // namespace engine
