/*
 * Holds the building steps that boss templates call from inside their builders. Each method adds
 * children or components to the root it is given and, except for Path, returns what the caller can
 * wire into its boss component. The returned references and transform pointers refer to scene
 * objects, so they are usable only while those objects live. Path ends by attaching MovePoints
 * itself.
 */
#include "content/templates/BossBody.h"

#include "content/physics/PhysicsLayers.h"
#include "game/enemies/MovePoints.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Veltmoor::Templates
{

using namespace Platform;

SpriteRenderer& BossBody::Skin(GameObject& root, TextureId texture, Vector2 size)
{
    GameObject& skin = root.GetScene().CreateObject("Skin", &root);
    auto& renderer = skin.AddComponent<SpriteRenderer>();
    renderer.size = size;
    renderer.material.mainTexture = texture;
    renderer.sortingLayer = SortingLayer::Actors;
    // Behind the zombies it throws, which must read in front of it.
    renderer.orderInLayer = -20;
    return renderer;
}

Rigidbody& BossBody::Body(GameObject& root)
{
    root.SetLayer(PhysicsLayers::Boss);
    auto& body = root.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);
    return body;
}

// Returns the points in the order of throws; an empty list creates no nodes and gives an empty
// result. The nodes share one name, so that order is what tells them apart, and their local
// positions make them travel with the boss.
std::vector<BossSpawnPoint> BossBody::Throws(GameObject& root, const std::vector<Throw>& throws,
                                             const char* name)
{
    std::vector<BossSpawnPoint> points;
    for (const Throw& t : throws)
    {
        GameObject& node = root.GetScene().CreateObject(name, &root);
        node.GetTransform().SetLocalPosition({t.at.x, t.at.y, 0.0f});
        points.push_back({&node.GetTransform(), {t.direction.x, t.direction.y, 0.0f}, t.force});
    }
    return points;
}

// An angle of 180 degrees turns the node's up direction downwards, so a shell leaves toward the
// ground.
Transform& BossBody::Muzzle(GameObject& root, Vector2 at, float angle)
{
    GameObject& node = root.GetScene().CreateObject("Shoot Point", &root);
    node.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
    node.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    return node.GetTransform();
}

// MovePoints receives the points in the order of loop; the show point is passed separately and is
// not part of the loop.
void BossBody::Path(GameObject& root, Vector2 show, const std::vector<Vector2>& loop)
{
    Scene& scene = root.GetScene();
    GameObject& showPoint = scene.CreateObject("Show Point", &root);
    showPoint.GetTransform().SetLocalPosition({show.x, show.y, 0.0f});
    std::vector<Transform*> points;
    for (const Vector2 at : loop)
    {
        GameObject& point = scene.CreateObject("Point", &root);
        point.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        points.push_back(&point.GetTransform());
    }
    root.AddComponent<MovePoints>().SetParts(showPoint.GetTransform(), std::move(points));
}

} // namespace Veltmoor::Templates
