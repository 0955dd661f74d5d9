'use strict';
// The box under the page's "Edit this maze" button: the map checker's verdict on the maze playing when it
// came from a file, a link or the editor, with "Edit" to open it in the editor. It also puts a maze into the
// address (#map=..., so a reload keeps it and the address can be sent) and unpacks the address's maze for
// the page (linkedMap). A link's text is only ever a map handed to the game's reader, and only ever shown as
// text here.
const MapBox = (function () {
  const box = document.createElement('div');
  box.id = 'map-verdict';
  box.hidden = true;
  box.innerHTML = '<p id="map-verdict-text"></p><ul id="map-verdict-problems"></ul>' +
    '<p id="map-verdict-link" class="small"></p><button type="button" id="map-verdict-edit">Edit</button>';
  const line = box.querySelector('#map-verdict-text');
  const problems = box.querySelector('#map-verdict-problems');
  const linkNote = box.querySelector('#map-verdict-link');
  const edit = box.querySelector('#map-verdict-edit');
  let shown = null;  // {text, name} of the map in the box

  // Shows the verdict on a map's text; or, with `refusal`, only that sentence.
  async function show(mapText, mapName, refusal) {
    box.hidden = false;
    shown = { text: mapText, name: mapName };
    problems.textContent = '';
    linkNote.textContent = '';
    edit.hidden = Boolean(refusal);
    box.className = refusal ? 'bad' : '';
    line.textContent = refusal || mapName + ': checking...';
    if (refusal) {
      return;
    }
    const verdict = await MapEdit.check(mapText);
    if (!shown || shown.text !== mapText) {
      return;
    }
    line.textContent = mapName + ': ' + verdict.summary;
    box.className = verdict.status === 0 ? 'good' : 'bad';
    for (const problem of verdict.problems) {
      const item = document.createElement('li');
      item.textContent = problem;
      problems.appendChild(item);
    }
  }

  // Puts the map into the address when its link is short enough; answers MapEdit.link's {address, length}.
  async function putInAddress(text) {
    const link = await MapEdit.link(text);
    if (link.address) {
      history.replaceState(null, '', link.address);
    }
    return link;
  }

  // The address's maze (#map=...): its text for the page to play first, or null when there is none or the
  // link is refused (its message then shows in the box, and the page plays its default maze).
  function linkedMap() {
    const found = /^#map=(.*)$/.exec(location.hash);
    if (!found) {
      return null;
    }
    return MapEdit.decode(found[1]).then((map) => {
      if (map.error) {
        show('', 'link', 'This link holds no maze the page can play: ' + map.error);
        return null;
      }
      show(map.text, 'linked.txt');
      return { name: 'linked.txt', text: map.text };
    });
  }

  edit.addEventListener('click', () => window.mazeEditor.open(shown.text, shown.name, true));

  // A map of one's own opened on the page: its verdict, and into the address.
  window.addEventListener('maze-own-map', async (event) => {
    const mapText = new TextDecoder().decode(event.detail.bytes);
    show(mapText, event.detail.name);
    const link = await putInAddress(mapText);
    if (shown && shown.text === mapText) {
      linkNote.textContent = link.address ? 'The address now carries this maze.'
        : `Too large to carry in the address (${link.length} characters): keep the file.`;
    }
  });

  function attach() {
    const editButton = document.getElementById('edit-maze');
    if (editButton) {
      editButton.insertAdjacentElement('afterend', box);
    }
  }
  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', attach);
  } else {
    attach();
  }

  return { show, putInAddress, linkedMap };
})();
