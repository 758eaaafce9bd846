#pragma once
// Values that move toward a target when blended once a frame.
#include "platform/engine/core/Math.h"

namespace ovrel {

template <class T>
class BaseBlendable {
  public:
    virtual ~BaseBlendable() = default;

    T currentValue{};
    T targetValue{};
    float smoothing = 10;  // approach rate per second; negative is raised to 0
    bool useUnscaledTime = false;

    // Blends with dt = the frame time (real or scaled) x multiplier.
    void Blend(float multiplier = 1);

  protected:
    virtual void DoBlend(float dt) = 0;
};

class BlendableFloat : public BaseBlendable<float> {
  protected:
    void DoBlend(float dt) override;
};

class BlendableVector3 : public BaseBlendable<engine::Vector3> {
  protected:
    void DoBlend(float dt) override;
};

class BlendableQuaternion : public BaseBlendable<engine::Quaternion> {
  public:
    BlendableQuaternion() {
        currentValue = engine::Quaternion::identity();
        targetValue = engine::Quaternion::identity();
    }

  protected:
    void DoBlend(float dt) override;
};

// Frame time used by blendables: unscaled or scaled.
float BlendFrameTime(bool unscaled);

template <class T>
void BaseBlendable<T>::Blend(float multiplier) {
    if (smoothing < 0) smoothing = 0;
    DoBlend(BlendFrameTime(useUnscaledTime) * multiplier);
}

}  // namespace ovrel
