/*
 * Plays sounds through the audio engine and keeps the two switches in memory and in the store. The
 * constructor reads both switches, which count as on when nothing is stored. Music passes through
 * `restartMusic`, which stops the current track before it starts another, so one music id is
 * enough. Effects keep no id.
 */
#include "src/Manager/SoundManager.h"

#include "engine/io/Store.h"
#include "src/Config/RequireConfig.h"
#include "src/Public/UserDefault.h"

namespace brenvale {

namespace {

void saveSwitch(const char* key, bool on) {
    store().setBool(key, on);
    store().flush();
}

} // namespace

SoundManager::SoundManager()
    : m_isMusic(store().getBool(setting::soundMusic, true)), m_isEffect(store().getBool(setting::soundEffect, true)) {}

void SoundManager::playMusicByPath(std::string path) {
    m_backgroundMusicPath = std::move(path);
    restartMusic();
}

// With the switch off the path is still remembered, and `openMusic` can start it later.
void SoundManager::restartMusic() {
    stopMusic();
    if (m_isMusic && m_backgroundMusicPath)
        musicId = audio().play(*m_backgroundMusicPath, Playback::Looped);
}

void SoundManager::stopMusic() {
    if (musicId)
        audio().stop(*musicId);
    musicId.reset();
}

void SoundManager::resumeMusic() {
    if (musicId)
        audio().resume(*musicId);
}

// `silence` returns before the lookup, so it needs no row in the sound table.
void SoundManager::playEffectById(int id) {
    if (id != silence)
        playEffectByPath(getPath(id));
}

void SoundManager::playEffectByPath(std::string_view path) {
    if (m_isEffect)
        audio().play(path);
}

void SoundManager::openMusic() {
    // Set first, because `restartMusic` reads it.
    m_isMusic = true;
    restartMusic();
    saveSwitch(setting::soundMusic, true);
}

void SoundManager::closeMusic() {
    m_isMusic = false;
    stopMusic();
    saveSwitch(setting::soundMusic, false);
}

void SoundManager::openEffect() {
    m_isEffect = true;
    saveSwitch(setting::soundEffect, true);
}

void SoundManager::closeEffect() {
    m_isEffect = false;
    saveSwitch(setting::soundEffect, false);
}

void SoundManager::uncacheAll() {
    audio().uncacheAll();
}

std::string SoundManager::getPath(int id) {
    return cfgSound->at(id).path;
}

} // namespace brenvale
