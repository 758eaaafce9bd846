#pragma once
// What a UI element shows: the graphic base, which gives the colour and
// whether the element catches pointers (raycastTarget; see EventSystem.h for
// hit testing), and its two kinds, images and texts. Everything here is
// inline, so there is no Graphic.cpp.
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"

namespace engine {

class Graphic : public Behaviour {
  public:
    bool raycastTarget = true;
    Color color = Color::white();
};

class Image : public Graphic {
  public:
    Component* CopyTo(GameObject& target) const override { return target.AddCopy(*this); }
    // The name of the picture shown.
    std::string sprite;
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }

  private:
    float fillAmount_ = 1;
};

// A text element. Rich-text tags are kept as part of the text. The alpha is
// the colour's alpha.
class Text : public Graphic {
  public:
    Component* CopyTo(GameObject& target) const override { return target.AddCopy(*this); }
    std::string text;
    float fontSize = 36;  // points
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace engine
