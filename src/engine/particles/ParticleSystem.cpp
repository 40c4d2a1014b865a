/*
 * Throws particles in random directions, moves them under gravity and draws them as circles whose
 * colour and size follow from their age. Play, Stop and Simulate go through ForTree, which applies
 * one action to this system alone or to those on its object and below. Each system has its own
 * particle list: Emit refills it, Advance moves and removes, and Draw only reads.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

float Mix(float a, float b, float t) { return a + (b - a) * t; }
Color Mix(Color a, Color b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

void Collect(const GameObject& o, std::vector<ParticleSystem*>& out) {
  for (auto& c : o.Components())
    if (auto* s = dynamic_cast<ParticleSystem*>(c.get())) out.push_back(s);
  for (auto& child : o.Children()) Collect(*child, out);
}

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::InTree(const GameObject& root) {
  std::vector<ParticleSystem*> systems;
  Collect(root, systems);
  return systems;
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  // The walk starts at this system's own object, so it reaches this system and its siblings there
  // too.
  for (ParticleSystem* s : InTree(gameObject())) f(*s);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& s) { s.Emit(); });
}

void ParticleSystem::Stop(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
  ForTree(withChildren, [seconds](ParticleSystem& s) { s.Advance(seconds); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren) return !particles_.empty();
  return std::ranges::any_of(InTree(gameObject()), [](const ParticleSystem* s) { return !s->particles_.empty(); });
}

void ParticleSystem::Emit() {
  particles_.clear();
  Random& random = engine().random();
  for (int i = 0; i < burstCount; ++i) {
    float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    float speed = random.Range(speedMin, speedMax);
    particles_.push_back({{}, Vec2{std::cos(angle), std::sin(angle)} * speed, 0});
  }
}

void ParticleSystem::Advance(float seconds) {
  for (Particle& p : particles_) {
    // Velocity changes before the offset uses it: from rest under gravity 900, a 0.1 s step gives
    // velocity 90 and offset 9, not 0. Swapping the lines would change the paths.
    p.velocity = p.velocity + gravity * seconds;
    p.offset = p.offset + p.velocity * seconds;
    p.age += seconds;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

void ParticleSystem::Update() { Advance(static_cast<float>(engine().time().deltaTime)); }

void ParticleSystem::Draw(Renderer& renderer, const RectF& rect, float alpha) {
  Vec2 centre = rect.Center();
  for (const Particle& p : particles_) {
    // The lifetime is a public field and can be shortened after the last Advance, so the ratio may
    // exceed 1 here.
    float t = std::clamp(p.age / lifetime, 0.0f, 1.0f);
    Color c = Mix(color, endColor, t);
    c.a *= alpha;
    if (c.a <= 0) continue;
    // Sizes are diameters, halved to a radius: midway from 28 to 4 the diameter is 16 and the
    // radius 8.
    renderer.FillCircle(centre + p.offset, Mix(startSize, endSize, t) / 2, c);
  }
}

}  // namespace engine
