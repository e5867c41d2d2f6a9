#pragma once

namespace kib::media {

/// A figure of about radius 1 around the origin, as the distance of a point from its edge: negative inside. y is down.
using Shape = float (*)(float x, float y);

float Disc(float x, float y);
float Ring(float x, float y);
float Square(float x, float y);
float Diamond(float x, float y);
float Triangle(float x, float y);
float Hexagon(float x, float y);
float Star(float x, float y);
float Heart(float x, float y);
float Flower(float x, float y);
float Snowflake(float x, float y);
float Spiral(float x, float y);
float Cloud(float x, float y);
float Egg(float x, float y);
float Splash(float x, float y);

/// The distance from a rectangle with round corners, given by half its width and height.
float RoundedBox(float x, float y, float halfWidth, float halfHeight, float radius);

}  // namespace kib::media
