#pragma once
// Every behaviour type that screen layouts may name.
#include "platform/Layouts.h"

namespace morris {

void RegisterGameBehaviours(platform::BehaviourRegistry& registry);

}  // namespace morris
