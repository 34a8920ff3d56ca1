/*
 * Builds a zombie as six boxed bodies under one root, hinged into a ragdoll and dressed in
 * sprites. Build makes the bones first, then the hinges between them, then the sprites, and hands
 * the results to the Ragdoll and Zombie components on the root. The bone index ties everything
 * together: the bone table, the box centres and sizes, the objects and the bodies are all read by
 * it. Register prepares the textures and leaves Build to run for each object made from the
 * template.
 */
#include "content/templates/Zombie.h"

#include "content/art/ShadowLook.h"
#include "content/art/ZombieAtlas.h"
#include "content/art/ZombieDresser.h"
#include "content/physics/PhysicsLayers.h"
#include "game/enemies/AppearZombieTrigger.h"
#include "game/enemies/Ragdoll.h"
#include "game/enemies/RagdollZone.h"
#include "game/enemies/Shadow.h"
#include "game/enemies/Zombie.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RevoluteJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <array>

namespace Veltmoor::Templates
{

using namespace Platform;

namespace
{
constexpr std::size_t pelvis = static_cast<std::size_t>(ZombieBone::Pelvis);
constexpr std::size_t torso = static_cast<std::size_t>(ZombieBone::Torso);

// One row per bone, found by position, so a row moved out of ZombieBone order would get another
// bone's box.
struct BoneDef
{
    const char* name;
    float mass;     // kg at unit scale: a heavy trunk and light limbs tumble like a body
    std::size_t to; // the bone it hangs from (the pelvis hangs from none)
    // The legs hinge 0.22 above their own centre and the torso 0.18 below its own, so both turn
    // about the pelvis end.
    Vector2 anchor; // the hinge in the bone's own units
    // How far the hinge may turn each way; the pelvis row's zeros go unused because it gets no
    // joint.
    float lower, upper;
};

// In ZombieBone order.
constexpr std::array<BoneDef, ZombieBoneCount> bones{{
    {"Pelvis", 1.0f, pelvis, {0.0f, 0.0f}, 0.0f, 0.0f},
    {"Torso", 1.4f, pelvis, {0.0f, -0.18f}, -30.0f, 30.0f},
    {"Head", 0.6f, torso, {0.0f, -0.11f}, -35.0f, 35.0f},
    {"LeftArm", 0.35f, torso, {0.0f, 0.17f}, -110.0f, 110.0f},
    {"RightArm", 0.35f, torso, {0.0f, 0.17f}, -110.0f, 110.0f},
    {"Legs", 1.1f, pelvis, {0.0f, 0.22f}, -45.0f, 45.0f},
}};

// Enough to let a fallen body settle in a pose instead of wobbling on.
constexpr float jointFriction = 0.04f;

void Build(GameObject& root, TextureId skin, TextureId shadowTexture)
{
    Scene& scene = root.GetScene();
    auto& zombie = root.AddComponent<Veltmoor::Zombie>();
    auto& ragdoll = root.AddComponent<Ragdoll>();

    ZombieDresser::Bones objects{};
    std::array<Rigidbody*, ZombieBoneCount> bodies{};
    for (std::size_t i = 0; i < ZombieBoneCount; ++i)
    {
        GameObject& bone = scene.CreateObject(bones[i].name, &root);
        bone.GetTransform().SetLocalPosition({ZombieDresser::BoxCentres[i], 0.0f});
        bone.SetTag("Dead Zone");
        bone.SetLayer(PhysicsLayers::Walking);
        auto& body = bone.AddComponent<Rigidbody>();
        // Kinematic bodies ignore gravity and forces, so the bones hold their pose instead of
        // collapsing at once.
        body.SetKinematic(true);
        body.SetMass(bones[i].mass);
        body.SetAngularDamping(0.4f);
        auto& box = bone.AddComponent<BoxCollider>(ZombieDresser::BoxSizes[i]);
        box.SetFriction(0.5f);
        box.SetRestitution(0.1f);
        objects[i] = &bone;
        bodies[i] = &body;
    }
    // Hinges wait for a second pass, when every body exists, so a row may hang from any other row.
    for (std::size_t i = 0; i < ZombieBoneCount; ++i)
    {
        // The pelvis names itself as its parent, and a joint here would tie the body to itself.
        if (i == pelvis) continue;
        auto& joint = objects[i]->AddComponent<RevoluteJoint>();
        joint.SetConnectedBody(bodies[bones[i].to]);
        joint.SetAnchor(bones[i].anchor);
        joint.SetLimits(bones[i].lower, bones[i].upper);
        joint.SetUseLimits(true);
        joint.SetFriction(jointFriction);
    }

    // The sprites are given the same box sizes as the colliders, so a changed size reaches both.
    const ZombieDresser::Sprites sprites = ZombieDresser::Dress(objects, ZombieDresser::BoxSizes, skin);
    std::vector<Renderer*> renderers(sprites.begin(), sprites.end());
    ragdoll.SetBodies(*bodies[pelvis], {bodies.begin(), bodies.end()});
    zombie.SetParts(ragdoll, objects[pelvis]->GetTransform(), std::move(renderers));

    // The markers ride on the pelvis, so they cross the edges where the body does.
    GameObject& zone = scene.CreateObject("RagdollZone", objects[pelvis]);
    zone.SetLayer(PhysicsLayers::Markers);
    // As a trigger the box reports overlaps without pushing against anything.
    zone.AddComponent<BoxCollider>(Vector2{0.3f, 0.3f}).SetTrigger(true);
    zone.AddComponent<RagdollZone>(ragdoll);
    GameObject& appear = scene.CreateObject("AppearZombieTrigger", objects[pelvis]);
    appear.SetLayer(PhysicsLayers::Markers);
    appear.AddComponent<BoxCollider>(Vector2{0.3f, 0.3f}).SetTrigger(true);
    appear.AddComponent<AppearZombieTrigger>();

    GameObject& shadowObject = scene.CreateObject("Shadow", objects[pelvis]);
    auto& sprite = shadowObject.AddComponent<SpriteRenderer>();
    sprite.size = {0.9f, 0.22f};
    sprite.material.mainTexture = shadowTexture;
    sprite.sortingLayer = SortingLayer::Ground;
    sprite.orderInLayer = 5;
    shadowObject.AddComponent<Shadow>().SetParts(objects[pelvis]->GetTransform(), sprite);
}
} // namespace

// Names count from 1 while sizes count from 0: size 0 gives "zombie_skin_1" and size 3 gives
// "zombie_skin_4".
std::string Zombie::SkinName(int size)
{
    return "zombie_skin_" + std::to_string(size + 1);
}

void Zombie::Register(Scene& scene, TextureStore& textures)
{
    TextureId skins[4];
    for (int size = 0; size < 4; ++size)
        skins[size] = ZombieAtlas::Texture(textures, size);
    const TextureId shadow = ShadowLook::Texture(textures);
    // The ids are captured by value, because the local array is gone by the time the template is
    // built.
    scene.RegisterTemplate(Name, [skin = skins[0], shadow](GameObject& root) { Build(root, skin, shadow); });
}

} // namespace Veltmoor::Templates
