// Grass: blades bend with their height, each spot of the field a little out of step.
#ifdef VERTEX_STAGE
#define HAS_DISPLACE
uniform vec4 _timeRegular;
uniform float _SwayStrength;
vec4 Displace(vec4 world, vec3 local) {
    float phase = _timeRegular.y * 1.7 + world.x * 0.45 + world.z * 0.3;
    float bend = (_SwayStrength > 0.0 ? _SwayStrength : 0.12) * max(local.y, 0.0);
    world.x += bend * sin(phase);
    world.z += bend * 0.5 * cos(phase * 0.8);
    return world;
}
#endif
