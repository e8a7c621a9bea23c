/*
 * Keeps the letters and the shadow of the flat board's frame placed for the viewer. LateUpdate
 * compares the board's side and the camera's rotation with those of the last placing, and
 * PlaceLetters runs when either differs. It takes square positions from the board view and
 * directions from the camera, then records what it placed for.
 */
#include "view/BoardFrame.h"

#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "view/BoardUI.h"
#include "view/art/FrameArt.h"

#include <string>

using platform::Vector3;

void BoardFrame::LateUpdate() {
    if (!boardUI || !cam) return;
    // The stored rotation starts as all zeros, which no real rotation equals, so the first
    // comparison places the letters.
    if (boardUI->whiteIsBottom != placedWhiteIsBottom || cam->transform().rotation() != placedCameraRotation) {
        PlaceLetters();
    }
}

void BoardFrame::DrawLetters(float pixelsPerUnit) {
    for (int i = 0; i < 8; ++i) {
        if (fileLetters[i])
            fileLetters[i]->sprite = FrameArt::Letter(static_cast<char>('a' + i), letterHeight, pixelsPerUnit);
        if (rankLetters[i])
            rankLetters[i]->sprite = FrameArt::Letter(static_cast<char>('1' + i), letterHeight, pixelsPerUnit);
    }
}

void BoardFrame::ShowLetters(bool shown) {
    for (const auto* letters : {&fileLetters, &rankLetters}) {
        for (const auto& letter : *letters) {
            if (letter) letter->gameObject().SetActive(shown);
        }
    }
}

void BoardFrame::PlaceLetters() {
    if (!boardUI || !cam) return;
    const platform::Quaternion rotation = cam->transform().rotation();
    const Vector3 up = cam->transform().up();
    const Vector3 right = cam->transform().right();
    // With the default width this is 0.5 + 0.55 / 2 = 0.775 from the square's centre, the middle
    // of the border.
    const float outward = 0.5f + frameWidth / 2;
    // Letters lie just in front of the frame and behind any piece.
    auto place = [&](const platform::Ref<platform::SpriteRenderer>& letter, Vector3 squareCentre, Vector3 away) {
        if (!letter) return;
        Vector3 p = squareCentre + away * outward;
        p.z = -0.01f;
        letter->transform().SetPosition(p);
        letter->transform().SetRotation(rotation);
    };
    for (int i = 0; i < 8; ++i) {
        // Of the two edge squares on a file, the one nearer the bottom of the screen.
        const Vector3 first = boardUI->PositionFromCoord(i, 0, 0), last = boardUI->PositionFromCoord(i, 7, 0);
        // With white at the bottom and the camera upright, file a compares y -3.5 with 3.5, takes
        // rank 1 and puts the letter at y -4.275.
        place(fileLetters[i], glm::dot(first, up) < glm::dot(last, up) ? first : last, -up);
        const Vector3 left = boardUI->PositionFromCoord(0, i, 0), other = boardUI->PositionFromCoord(7, i, 0);
        place(rankLetters[i], glm::dot(left, right) < glm::dot(other, right) ? left : other, -right);
    }
    if (shadow) {
        const Vector3 drop = -up * shadowDrop;
        // The camera decides x and y; z, the shadow's place in depth, is kept.
        shadow->transform().SetPosition({drop.x, drop.y, shadow->transform().position().z});
    }
    placedWhiteIsBottom = boardUI->whiteIsBottom;
    placedCameraRotation = rotation;
}
