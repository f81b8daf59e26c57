#pragma once
// The physics of the game: box and sphere colliders, bodies, the world's step and queries, and
// the small 2D world of the interface. One include for all of it.
#include "platform/physics/Collider.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
