#pragma once
// The bootstrap scene's partner adapters.
namespace engine {
class Transform;
}

namespace content {

// Under `parent` (the SDK initializer's object): the Facebook, Firebase,
// GameAnalytics, attribution, purchase and mediation adapters, and the object that
// carries GameAnalytics' own components. No key is authored here.
void BuildPartnerAdapters(engine::Transform& parent);

}  // namespace content
