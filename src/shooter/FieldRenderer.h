#pragma once

#include "engine/core/Graphic.h"
#include "shooter/MaterialPropertyBlock.h"

namespace stg01 {

// A field object's look, drawn from above by code and turned with the object's rotation about y.
// "overwriteflg" in the applied block, when set, paints the look in the material's "overwritecolor".
class FieldRenderer : public engine::Graphic {
 public:
  enum class Look { Airplane, Zako01, Zako02, Zako03, Shot, Castle, RangeSphere, RangeBox };

  Look look = Look::Airplane;
  MaterialPropertyBlock material;  // the renderer's own material

  FieldRenderer() { raycastTarget = false; }

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  bool Overwritten() const { return block_.GetFloat("overwriteflg") > 0.5f; }

  void Draw(engine::Renderer& renderer, const engine::RectF& rect, float alpha) override;

 private:
  engine::Color Paint(engine::Color base, float alpha) const;
  void DrawShape(engine::Renderer& renderer, const engine::RectF& rect, float alpha) const;
  void DrawCastle(engine::Renderer& renderer, const engine::RectF& rect, float alpha) const;

  MaterialPropertyBlock block_;
};

}  // namespace stg01
